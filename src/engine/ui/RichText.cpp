/*
 * Reads tagged text into characters that each carry their finished style, and derives plain,
 * partly typed and escaped text from the same rules. A Reader walks the decoded text once from the
 * front: a tag it knows changes the current state, and anything else is emitted with the state of
 * that moment. Colours and sizes are stacks, while bold and its kin are depth counts. For each
 * character the Reader also notes where it ends in the source, which is how a text can be cut
 * without splitting a tag.
 */
#include "engine/ui/RichText.h"

#include <array>

#include "engine/base/Strings.h"

namespace zt::RichText {
namespace {

// Counts both brackets, so a "<" whose ">" comes later than this is plain text.
constexpr size_t kLongestTag = 32;
constexpr std::u32string_view kLiteralEnd = U"</noparse>";

struct Size {
    float factor = 1;
    float offset = 0;
};

// "150%" gives {1.5, 0}, "+4" gives {1, 4}, "-4" gives {1, -4} and "20" gives {0, 20}.
std::optional<Size> ParseSize(std::string_view value) {
    constexpr float kPercent = 0.01f;
    const bool isPercent = value.ends_with('%');
    const bool isRelative = value.starts_with('+') || value.starts_with('-');
    if (isPercent) value.remove_suffix(1);
    if (value.starts_with('+')) value.remove_prefix(1);
    const std::optional<float> number = ParseFloat(value);
    if (!number) return std::nullopt;
    return isPercent ? Size{*number * kPercent, 0} : Size{isRelative ? 1.0f : 0.0f, *number};
}

class Reader {
public:
    std::vector<Character> Read(std::u32string_view text) {
        const size_t length = text.size();
        while (!text.empty()) {
            const size_t at = length - text.size();
            const size_t end = text.front() == '<' ? text.substr(0, kLongestTag).find('>') : std::string::npos;
            const std::string tag = end == std::string::npos ? "" : ToLower(EncodeUtf8(text.substr(1, end - 1)));
            // Handled here and not in Obey, because it consumes text beyond its own tag.
            if (tag == "noparse") {
                text = TakeLiteral(text.substr(end + 1), at + end + 1);
                continue;
            }
            // Set before Obey, since "br" emits a character there, and that character ends after
            // the whole tag.
            until = at + end + 1;
            if (!tag.empty() && Obey(tag)) {
                text.remove_prefix(end + 1);
                continue;
            }
            // Only the "<" is taken as text, so a tag may still begin right behind it: "<<b>"
            // shows one "<" and then turns bold.
            until = at + 1;
            Emit(text.front());
            text.remove_prefix(1);
        }
        // The characters are moved out, so a Reader serves one text; `ends` stays behind for
        // Ends().
        return std::move(characters);
    }

    /// Where each character ends in the text that was read.
    const std::vector<size_t>& Ends() const { return ends; }

private:
    void Emit(char32_t code) {
        style.color = colors.back();
        style.sizeFactor = sizes.back().factor;
        style.sizeOffset = sizes.back().offset;
        characters.push_back({code, style});
        ends.push_back(until);
    }

    /// Returns what follows the literal text.
    std::u32string_view TakeLiteral(std::u32string_view text, size_t at) {
        // Without a closing tag the search gives npos, and all the rest is literal.
        const size_t end = text.find(kLiteralEnd);
        for (const char32_t code : text.substr(0, end)) {
            until = ++at;
            Emit(code);
        }
        return end == std::string::npos ? U"" : text.substr(end + kLiteralEnd.size());
    }

    /// How deep within tags of that name the text stands, and the style that it sets.
    std::optional<std::pair<int*, bool*>> FlagNamed(std::string_view name) {
        if (name == "b") return std::pair{&depths[0], &style.bold};
        if (name == "i") return std::pair{&depths[1], &style.italic};
        if (name == "u") return std::pair{&depths[2], &style.underline};
        if (name == "s") return std::pair{&depths[3], &style.strike};
        return std::nullopt;
    }

    /// False for what is no tag.
    bool Obey(std::string_view tag) {
        const bool closes = tag.starts_with('/');
        if (const auto flag = FlagNamed(tag.substr(closes ? 1 : 0))) {
            // A tag inside another of its kind does not end it when it closes.
            auto& [depth, shown] = *flag;
            *depth = std::max(*depth + (closes ? -1 : 1), 0);
            *shown = *depth > 0;
            return true;
        }
        if (tag == "/color") return Pop(colors);
        if (tag == "/size") return Pop(sizes);
        if (tag.starts_with('#')) return Push(colors, Color::FromHtml(tag));
        if (tag == "br") {
            Emit('\n');
            return true;
        }
        // Quotes are dropped, so a quoted value reads like a bare one.
        const std::vector<std::string> parts = Split(Replace(tag, "\"", ""), '=');
        if (parts.size() != 2) return false;
        if (parts[0] == "size") return Push(sizes, ParseSize(parts[1]));
        if (parts[0] != "color") return false;
        if (!parts[1].empty()) return Push(colors, Color::FromHtml(parts[1]));
        // An empty colour returns to the text's own, and still takes a closing tag to end.
        colors.emplace_back();
        return true;
    }

    template <class Stack, class Value>
    static bool Push(Stack& stack, const std::optional<Value>& value) {
        // A value that could not be read pushes nothing and returns false, so the tag is shown as
        // text.
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class Stack>
    static bool Pop(Stack& stack) {
        // The first entry is the text's own style and must stay, as Emit reads back() unchecked.
        if (stack.size() > 1) stack.pop_back();
        return true;
    }

    std::vector<Character> characters;
    Style style;
    std::array<int, 4> depths{};
    std::vector<size_t> ends;
    /// Where the character that is emitted next ends.
    size_t until = 0;
    std::vector<std::optional<Color>> colors{std::nullopt};
    std::vector<Size> sizes{Size{}};
};

}  // namespace

std::vector<Character> Parse(std::string_view text) {
    return Reader().Read(DecodeUtf8(text));
}

std::string Strip(std::string_view text) {
    std::u32string plain;
    for (const Character& character : Parse(text)) plain += character.code;
    return EncodeUtf8(plain);
}

// `count` is in characters, not bytes. For "<b>ab</b>c" and 2, "b" ends at 5, so the result is
// "<b>ab"; the tag left open is no trouble to the parser.
std::string Typed(std::string_view text, size_t count) {
    const std::u32string whole = DecodeUtf8(text);
    Reader reader;
    if (count >= reader.Read(whole).size()) return std::string(text);
    return count == 0 ? "" : EncodeUtf8(std::u32string_view(whole).substr(0, reader.Ends().at(count - 1)));
}

// "a<b" becomes "a<noparse><</noparse>b".
std::string Literal(std::string_view text) {
    // The wrapping ends after each "<", so that no tag in the text stays whole, not even one that would close it.
    return Replace(text, "<", "<noparse><</noparse>");
}

}  // namespace zt::RichText
