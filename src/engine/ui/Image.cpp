/*
 * Draws a picture, or a plain colour without one, into the painter's rectangle. Paint gathers
 * picture, box, uv and tint into a Patch, lets KeepShape adjust it, then takes one of three ways:
 * a radial sweep, nine slices, or one rectangle cut to the filled part. Boxes and uv rectangles
 * are both cut by fractions, so the same helpers serve either.
 */
#include "engine/ui/Image.h"

#include <numbers>

#include "engine/scene/Registry.h"
#include "engine/ui/Painter.h"

namespace zt {
namespace {

const Registration<Image> registration{"Image"};

struct Patch {
    PictureRef picture;
    Box box;
    Box uv;
    Color color;
};

// Keeps the middle in place: a factor of 0.5 leaves 0.25 to 0.75 of that axis.
Box Shrunk(const Box& box, Vec2 factor) {
    return {box.At((1.0f - factor) / 2.0f), box.At((1.0f + factor) / 2.0f)};
}

// Needs a picture, which the caller checks. A 200 by 100 box with a whole 100 by 100 picture has
// zoom (2, 1): Contain narrows the box to its middle 100, Cover shows the middle half of the
// picture's height.
void KeepShape(Patch& patch, ImageFit fit) {
    const Vec2 zoom = patch.box.Size() / (patch.picture->Size() * patch.uv.Size());
    if (fit == ImageFit::Contain) {
        patch.box = Shrunk(patch.box, std::min(zoom.x, zoom.y) / zoom);
    } else {
        patch.uv = Shrunk(patch.uv, zoom / std::max(zoom.x, zoom.y));
    }
}

Box Part(const Box& whole, FillMethod from, float amount) {
    switch (from) {
        case FillMethod::Right: return {whole.At({1 - amount, 0}), whole.max};
        case FillMethod::Bottom: return {whole.min, whole.At({1, amount})};
        case FillMethod::Top: return {whole.At({0, 1 - amount}), whole.max};
        // Left, and also Radial, which comes here only when full and so keeps the whole.
        default: return {whole.min, whole.At({amount, 1})};
    }
}

/// Triangles from the middle to the rim, which meet at its corners.
void PaintSweep(const Painter& painter, const Patch& patch, float amount) {
    // Eight slices put every corner on a slice's end; a slice that spanned a corner would cut it
    // off.
    constexpr int kSlices = 8;
    const auto at = [&](Vec2 fraction) { return Painter::Corner{patch.box.At(fraction), patch.uv.At(fraction)}; };
    const auto rim = [&](float turns) {
        // The last slice stops at the amount: at 0.3 there are three, the third from 0.25 to 0.3
        // instead of 0.375.
        const float angle = std::min(turns, amount) * 2 * std::numbers::pi_v<float>;
        const Vec2 direction(std::sin(angle), std::cos(angle));
        return at((direction / std::max(std::abs(direction.x), std::abs(direction.y)) + 1.0f) / 2.0f);
    };
    const Painter::Corner middle = at(Vec2(0.5f));
    for (int slice = 0; slice < CeilToInt(amount * kSlices); ++slice) {
        const float turns = static_cast<float>(slice) / kSlices;
        painter.Quad(patch.picture, {middle, rim(turns), rim(turns + 1.0f / kSlices), middle}, patch.color);
    }
}

void PaintSliced(const Painter& painter, const Patch& patch, float border) {
    // Borders never overlap: 30 in a box 40 wide becomes 20.
    const Vec2 edge = glm::min(Vec2(border), patch.box.Size() / 2.0f);
    const Vec2 uvEdge = border / patch.picture->Size();
    const std::array cuts{patch.box.min, patch.box.min + edge, patch.box.max - edge, patch.box.max};
    const std::array uvCuts{patch.uv.min, patch.uv.min + uvEdge, patch.uv.max - uvEdge, patch.uv.max};
    for (size_t row = 0; row + 1 < cuts.size(); ++row) {
        for (size_t column = 0; column + 1 < cuts.size(); ++column) {
            const auto cell = [&](const auto& lines) {
                return Box{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            // A short middle shows less of the picture: squeezing it would blur it.
            const Vec2 squeeze = cell(cuts).Size() / (cell(uvCuts).Size() * patch.picture->Size());
            const Vec2 shown(column == 1 ? Clamp01(squeeze.x) : 1, row == 1 ? Clamp01(squeeze.y) : 1);
            painter.Rectangle(patch.picture, cell(cuts), Shrunk(cell(uvCuts), shown), patch.color);
        }
    }
}

}  // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("image", &Image::image).Optional("border", &Image::border);
    fields.Optional("fit", &Image::fit).Optional("uvRect", &Image::uvRect);
    fields.Optional("fillAmount", &Image::fillAmount).Optional("fillMethod", &Image::fillMethod);
}

/// As a sprite does, it goes on showing the picture before until the next is decoded: a frame that waits for a picture
/// is a hitch that a player feels, and one that comes a frame late goes unseen.
void Image::Paint(const Painter& painter) const {
    const PictureRef& wanted = stateImage ? stateImage : image;
    if (!wanted || wanted->IsReady()) shown = wanted;
    // Painting on without a picture would show a plain block of colour while the first one loads.
    if (wanted && !shown) return;
    const Vec2 uvCorner(uvRect);
    Patch patch{shown, painter.GetArea().box, {uvCorner, uvCorner + Vec2(uvRect.z, uvRect.w)}, color * stateTint};
    if (patch.picture && fit != ImageFit::Stretch) KeepShape(patch, fit);
    const float amount = Clamp01(fillAmount);
    if (fillMethod == FillMethod::Radial && amount < 1) return PaintSweep(painter, patch, amount);

    patch.box = Part(patch.box, fillMethod, amount);
    // The slices take the uncut uv, so a partly filled image keeps both its borders.
    if (patch.picture && border > 0) return PaintSliced(painter, patch, border);
    painter.Rectangle(patch.picture, patch.box, Part(patch.uv, fillMethod, amount), patch.color);
}

}  // namespace zt
