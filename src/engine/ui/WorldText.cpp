/*
 * Sets a text in a rectangle centred on its object and turns the letters into quads. `Quads` keeps
 * its result and compares colour and lettering with those it was made from, so these may be
 * changed directly.
 */
#include "engine/ui/WorldText.h"

#include "engine/scene/Registry.h"
#include "engine/ui/LetteringFields.h"
#include "engine/ui/Typesetter.h"

namespace zt {
namespace {

const Registration<WorldText> registration{"WorldText"};

constexpr float kPixelsPerLetter = 56;

}  // namespace

WorldText::WorldText() {
    fontSize = 1;
    font = Font::Bold;
}

void WorldText::Describe(Fields& fields) {
    QuadRenderer::Describe(fields);
    DescribeLettering<WorldText>(fields);
    fields.Optional("color", &WorldText::color).Property("size", &WorldText::Size, &WorldText::SetSize);
}

void WorldText::SetSize(Vec2 value) {
    size = value;
    // The size is not among the things `Quads` compares, so the change has to force a rebuild: an
    // empty `setColor` equals no colour.
    setColor.reset();
    Reshaped();
}

const std::vector<QuadRenderer::Quad>& WorldText::Quads() {
    const Lettering& lettering = *this;
    if (setColor == color && setLettering == lettering) return quads;
    setColor = color;
    setLettering = lettering;
    quads.clear();
    Typesetter typesetter;
    typesetter.Set(lettering, {-size / 2.0f, size / 2.0f});
    // The member pointer serves as `place`: each letter is drawn at its own pen and none is left
    // out. Dividing by the font size keeps the detail of a letter constant: size 2 gives 28 pixels
    // per unit.
    typesetter.Ink(color, kPixelsPerLetter / fontSize, &Typesetter::Letter::pen, [this](const Typesetter::Mark& mark) {
        quads.push_back({mark.picture, mark.box.min, mark.box.max, mark.uv.min, mark.uv.max, mark.color});
    });
    return quads;
}

}  // namespace zt
