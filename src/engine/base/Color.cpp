/*
 * Reads colours from hex digits or names, writes them as hex, and blends along gradients. FromHtml
 * sends text with a leading # straight to FromHex and looks up the rest among the web colours,
 * while FromPalette searches the art's own table. Both tables hold hex text too, so every colour
 * that is read ends up in FromHex.
 */
#include "engine/base/Color.h"

#include <charconv>
#include <span>

#include <fmt/core.h>

#include "engine/base/Math.h"
#include "engine/base/Strings.h"

namespace zt {
namespace {

struct NamedColor {
    std::string_view name;
    std::string_view hex;
};

// Names must be in lower case here, since FromHtml lowers the text before it searches. Some differ
// in colour from their namesakes in the palette.
constexpr NamedColor kWebColors[] = {
    {"red", "#f00"},   {"green", "#0f0"},     {"blue", "#00f"},         {"yellow", "#ff0"},   {"white", "#fff"},
    {"black", "#000"}, {"orange", "#ff8000"}, {"purple", "#a020f0"},    {"grey", "#808080"},  {"gray", "#808080"},
    {"cyan", "#0ff"},  {"magenta", "#f0f"},   {"lightblue", "#add8e6"}, {"brown", "#a52a2a"}, {"lime", "#0f0"}};

/// The colours of assets/art/palette.css.
constexpr NamedColor kPalette[] = {
    {"ink", "#241a2e"},   {"white", "#fffdf5"},   {"paper", "#f6ecd0"},  {"cream", "#ead9a6"},  {"silver", "#c9ccd6"},
    {"grey", "#8d90a3"},  {"slate", "#555871"},   {"night", "#2e2c4f"},  {"red", "#e03c3c"},    {"maroon", "#922637"},
    {"pink", "#ff9db8"},  {"magenta", "#d8489f"}, {"orange", "#f5872e"}, {"rust", "#b9532a"},   {"yellow", "#ffd83d"},
    {"gold", "#dba524"},  {"lime", "#a8dc4a"},    {"green", "#3fa84f"},  {"forest", "#22603f"}, {"mint", "#a9e8c8"},
    {"teal", "#1fa6a0"},  {"sea", "#146a75"},     {"sky", "#8fd3f7"},    {"blue", "#3a76dd"},   {"navy", "#24408e"},
    {"lilac", "#c5a8f0"}, {"purple", "#7b46b8"},  {"plum", "#4c2a6b"},   {"tan", "#d9a566"},    {"wood", "#a96c3a"},
    {"brown", "#65402a"}, {"peach", "#fbc9a0"},   {"bronze", "#c58655"}, {"umber", "#8a5638"}};

std::optional<Color> FromHex(std::string_view digits) {
    // Up to four digits mean one per channel, more mean two. A count that fits neither three nor
    // four channels, such as 0, 5 or 7, is refused on the next line.
    const size_t width = digits.size() <= 4 ? 1 : 2;
    if (digits.size() != 3 * width && digits.size() != 4 * width) return std::nullopt;
    // All four start at 1, so a colour without alpha digits is opaque.
    Vec4 channels{1};
    for (int channel = 0; !digits.empty(); ++channel, digits.remove_prefix(width)) {
        unsigned value = 0;
        // Parsing stops at the first character that is not a hex digit, so "1g" ends early and is
        // refused.
        if (std::from_chars(digits.data(), digits.data() + width, value, 16).ptr != digits.data() + width) {
            return std::nullopt;
        }
        // Dividing by the highest value makes short and long forms agree: "8" is 8/15 and "88" is
        // 136/255, the same number.
        channels[channel] = static_cast<float>(value) / (width == 1 ? 15.0f : 255.0f);
    }
    return Color{channels.r, channels.g, channels.b, channels.a};
}

std::optional<Color> LookUp(std::span<const NamedColor> table, std::string_view name) {
    for (const NamedColor& entry : table) {
        if (entry.name == name) return FromHex(entry.hex.substr(1));
    }
    return std::nullopt;
}

}  // namespace

std::optional<Color> Color::FromHtml(std::string_view text) {
    return text.starts_with('#') ? FromHex(text.substr(1)) : LookUp(kWebColors, ToLower(text));
}

std::optional<Color> Color::FromPalette(std::string_view name) {
    return LookUp(kPalette, name);
}

Color Gradient(const std::vector<Color>& stops, float fraction) {
    // With three stops, a fraction of 0.75 gives place 1.5, halfway between the second and the
    // third. At 1 both indexes are the last stop.
    const float place = Clamp01(fraction) * static_cast<float>(stops.size() - 1);
    return Lerp(stops.at(FloorToInt(place)), stops.at(CeilToInt(place)), place - std::floor(place));
}

std::string Color::ToHtml() const {
    // Clamped first, so that each channel fits in two hex digits.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace zt
