#pragma once

#include <array>
#include <string_view>

#include "engine/render/Picture.h"
#include "engine/ui/Graphic.h"

namespace zt {

/// `Contain` shows the whole picture in its own shape; `Cover` fills the rectangle with as much of it as fits.
enum class ImageFit { Stretch, Contain, Cover };
constexpr auto EnumNames(ImageFit) {
    return std::to_array<std::string_view>({"stretch", "contain", "cover"});
}

/// From which side a partly filled image grows. `Radial` goes clockwise from the top.
enum class FillMethod { Left, Right, Bottom, Top, Radial };
constexpr auto EnumNames(FillMethod) {
    return std::to_array<std::string_view>({"left", "right", "bottom", "top", "radial"});
}

/// A picture, or with none a plain colour. It takes the pointer even where it is clear.
class Image : public Graphic {
public:
    PictureRef image;
    /// The picture's pixels at each side that do not stretch.
    float border = 0;
    ImageFit fit = ImageFit::Stretch;
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Left;
    /// The part of the picture that is shown: left, bottom, width and height as fractions.
    Vec4 uvRect{0, 0, 1, 1};

    /// How a control shows its state, without touching the fields above.
    PictureRef stateImage;
    Color stateTint = kWhite;

    static void Describe(Fields& fields);
    void Paint(const Painter& painter) const override;

private:
    /// The last picture that was ready to draw.
    mutable PictureRef shown;
};

}  // namespace zt
