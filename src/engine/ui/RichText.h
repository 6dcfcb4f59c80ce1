#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace zt {

/// Text with tags: <b>, <i>, <u>, <s>, <size=20|+4|150%>, <color=name|#hex|>, <#hex>, <br> and <noparse>. They may be
/// left open or closed out of order; what is no tag is shown as it stands.
namespace RichText {

struct Style {
    /// None for the text's own.
    std::optional<Color> color;
    /// The size is the text's own times `sizeFactor`, plus `sizeOffset`.
    float sizeFactor = 1;
    float sizeOffset = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;

    bool operator==(const Style&) const = default;
};

struct Character {
    char32_t code = 0;
    Style style;
};

std::vector<Character> Parse(std::string_view text);
/// What the player reads.
std::string Strip(std::string_view text);
/// As far as its first `count` characters that show, with the tags before them, so that no tag shows half written.
std::string Typed(std::string_view text, size_t count);
/// Wraps text from outside so that it is shown as it is, whatever it holds.
std::string Literal(std::string_view text);

}  // namespace RichText

}  // namespace zt
