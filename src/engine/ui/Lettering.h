#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace zt {

enum class Font { Comic, Bold, Sans, Mono };
constexpr auto EnumNames(Font) {
    return std::to_array<std::string_view>({"comic", "bold", "sans", "mono"});
}

enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
constexpr auto EnumNames(Align) {
    return std::to_array<std::string_view>(
        {"top-left", "top", "top-right", "left", "center", "right", "bottom-left", "bottom", "bottom-right"});
}

/// As a fraction of a rectangle, from its bottom left.
constexpr Vec2 FractionOf(Align align) {
    const int column = static_cast<int>(align) % 3;
    const int row = static_cast<int>(align) / 3;
    return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

/// A text and how it is set, on the screen or in the world.
struct Lettering {
    std::string text;
    Font font = Font::Comic;
    float fontSize = 28;
    /// Above 0, the text shrinks as far as this to fit its rectangle.
    float minFontSize = 0;
    Align align = Align::Center;
    bool wrap = true;
    /// Off, tags are shown as they are written.
    bool richText = true;
    bool rightToLeft = false;
    float characterSpacing = 0;  ///< hundredths of the font size
    float lineSpacing = 1;       ///< a factor
    /// Keeps the letters legible over anything.
    Color outline = kClear;

    bool operator==(const Lettering&) const = default;
};

}  // namespace zt
