#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zt {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;

    /// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a web colour name, as rich text writes them.
    static std::optional<Color> FromHtml(std::string_view text);
    /// A colour of the art's palette.
    static std::optional<Color> FromPalette(std::string_view name);
    /// "#RRGGBBAA".
    std::string ToHtml() const;
};

/// The colour at a fraction of the way along evenly spread stops. There must be at least one.
Color Gradient(const std::vector<Color>& stops, float fraction);

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};
inline constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};

}  // namespace zt
