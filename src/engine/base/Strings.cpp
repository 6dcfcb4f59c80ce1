/*
 * Cuts, joins, recodes and parses text, and prints floats. Functions that count or cut by
 * character decode the UTF-8 to code points first and encode the result again, while the others
 * work on bytes. `Trim` and `TrimEnd` return views into the caller's text, which must outlive
 * them.
 */
#include "engine/base/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zt {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";
constexpr char32_t kReplacement = 0xFFFD;

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes no leading plus, so one is dropped. In "+-5" it stays and makes the parse
    // fail, where dropping it would give -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // In "12a" the parse stops before the "a", so `end` falls short and the text is refused, as is
    // a number out of range.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string shifted(text);
    for (char& letter : shifted) {
        if (letter >= from && letter < from + 26) letter = static_cast<char>(letter - from + to);
    }
    return shifted;
}

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only begin overlong ASCII, and
    // leads above 0xF4 lie beyond U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return kReplacement;
    // For the euro sign, E2 82 AC, this gives 2 followers and the mask 0x0F; the bits 2, 0x02 and
    // 0x2C then join to 0x20AC.
    const int followers = 1 + (lead >= 0xE0) + (lead >= 0xF0);
    char32_t character = lead & (0x3F >> followers);
    for (int i = 0; i < followers; ++i) {
        // The byte that breaks the sequence is not taken, so the next call starts with it: C3
        // followed by "A" gives U+FFFD and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character <= 0x10FFFF ? character : kReplacement;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string_view TrimEnd(std::string_view text) {
    const size_t last = text.find_last_not_of(kWhiteSpace);
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    // `text` still starts with the word just stored, so its size is what to skip.
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
        words.emplace_back(text.substr(0, text.find_first_of(kWhiteSpace)));
    }
    return words;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front()) joined += separator;
        joined += piece;
    }
    return joined;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // An empty `from` would be found at 0 forever, so it changes nothing. Inserted text is not
    // searched again: "aa" to "a" turns "aaaa" into "aa".
    for (size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return replaced.append(text);
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        const int followers = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        // The cast below keeps the low byte: shifts by 1, 2 and 3 leave the lead marks 0xC0, 0xE0
        // and 0xF0.
        const unsigned lead = followers == 0 ? 0 : 0xFF80u >> followers;
        text += static_cast<char>(lead | character >> (6 * followers));
        for (int i = followers - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
    }
    return text;
}

int CharacterCount(std::string_view text) {
    return static_cast<int>(DecodeUtf8(text).size());
}

std::string Left(std::string_view text, int count) {
    // A negative count would turn into a huge size and keep the whole text; clamped to 0, it gives
    // an empty one.
    return EncodeUtf8(DecodeUtf8(text).substr(0, std::max(count, 0)));
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    const auto value = ParseNumber<float>(text);
    // `from_chars` also reads "inf" and "nan".
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string FormatFloat(float value) {
    // Negative zero equals 0 too, and so prints as "0", not "-0".
    return format("{}", value == 0 ? 0.0f : value);
}

std::string FormatFixed(float value, int decimals) {
    const std::string text = format("{:.{}f}", value, decimals);
    // -0.04 with one decimal prints as "-0.0" and loses its sign; "-0.1" has another digit and
    // keeps it.
    return text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos ? text.substr(1) : text;
}

}  // namespace zt
