/*
 * Draws and measures a text through its Typesetter. Each method that needs the layout first calls
 * Set with this component and its rectangle less the margins, because letters and extent are those
 * of the last Set. Repeating the call is cheap while nothing has changed.
 */
#include "engine/ui/Text.h"

#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/ui/LetteringFields.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Typesetter.h"

namespace zt {
namespace {

const Registration<Text> registration{"Text"};

/// -1 to 1 each way. It is not drawn from the game's generator, so that taking a picture does not change a run.
Vec2 Shake(Vec2 pen) {
    // An offset holds for a twentieth of a second, whatever the frame rate.
    constexpr double kShakesPerSecond = 20;
    constexpr Vec2 kScatter{127.1f, 311.7f};
    const auto moment = static_cast<float>(std::floor(Time::UnscaledNow() * kShakesPerSecond));
    // The remainder keeps the factor below 128.1, so the sine does not lose precision as the game
    // runs on.
    return glm::sin(kScatter * (pen.x + pen.y) * (1 + std::fmod(moment, kScatter.x)));
}

// Fractions of a letter's size, from the baseline.
constexpr float kInkAbove = 0.72f;
constexpr float kInkBelow = 0.2f;

}  // namespace

Text::Text() : typesetter(std::make_unique<Typesetter>()) {
    clickThrough = true;
}

// Defined here, where Typesetter is a complete type, as unique_ptr needs that to delete it.
Text::~Text() = default;

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    DescribeLettering<Text>(fields);
    fields.Optional("margins", &Text::margins).Optional("jitter", &Text::jitter);
    fields.Optional("fitHeight", &Text::fitHeight);
}

void Text::Paint(const Painter& painter) const {
    const Area& area = painter.GetArea();
    // Axes without area, as from a scale of 0, have no inverse to map pixels back with.
    if (text.empty() || glm::determinant(area.axes) == 0) return;
    typesetter->Set(*this, area.box.Inset(margins));
    const auto place = [&](const Typesetter::Letter& letter) -> std::optional<Vec2> {
        if (!painter.IsNearView(letter.pen, 2 * letter.size)) return std::nullopt;
        const Vec2 pen = jitter > 0 ? letter.pen + Shake(letter.pen) * jitter : letter.pen;
        // The pen is rounded to a whole pixel on screen and then mapped back, which keeps the
        // glyph's texels on pixels.
        return area.ToLocal(glm::round(area.ToScreen(pen)));
    };
    typesetter->Ink(color, painter.PixelsPerUnit(), place, [&](const Typesetter::Mark& mark) {
        painter.Rectangle(mark.picture, mark.box, mark.uv, mark.color, mark.slant);
    });
}

Vec2 Text::PreferredSize() const {
    typesetter->Set(*this, Area::Of(object).box.Inset(margins));
    // An empty box inset by margins has a negative size, so subtracting it adds them: 5 on the
    // left and 5 on the right add 10.
    return typesetter->Extent() - Box{}.Inset(margins).Size();
}

float Text::OffsetOf(int index) const {
    const Box box = Area::Of(object).box.Inset(margins);
    typesetter->Set(*this, box);
    const auto& letters = typesetter->Letters();
    if (letters.empty()) return box.At(FractionOf(align)).x;
    // An index past the last letter, however large, means the end of the line.
    return index < std::ssize(letters) ? letters.at(index).pen.x : letters.back().pen.x + letters.back().advance;
}

std::optional<Box> Text::Ink() const {
    if (text.empty()) return std::nullopt;
    typesetter->Set(*this, Area::Of(object).box.Inset(margins));
    std::optional<Box> ink;
    for (const Typesetter::Letter& letter : typesetter->Letters()) {
        if (letter.code <= ' ' || letter.advance <= 0) continue;
        // An estimate from the letter's size, not its picture: at size 20 it reaches 4 below the
        // baseline and 14.4 above.
        const Box box{letter.pen - Vec2(0, kInkBelow * letter.size),
                      letter.pen + Vec2(letter.advance, kInkAbove * letter.size)};
        ink = ink ? Box{glm::min(ink->min, box.min), glm::max(ink->max, box.max)} : box;
    }
    return ink;
}

}  // namespace zt
