/*
 * Holds caption texts by key and turns their backslash escapes into characters. Entries keep the
 * order they came in, and places maps a key to its index there, so Add and MoveTo have to keep the
 * two in step. UnescapeCaption walks a text and leaves each escape to AppendEscape.
 */
#include "game/core/CaptionItem.h"

#include <algorithm>
#include <charconv>

#include "engine/base/Content.h"
#include "engine/base/Strings.h"

namespace zt {
namespace {

// The two strings pair up by position: "t" at 2 gives the tab at 2.
constexpr std::string_view kEscapeLetters = "nrtfvabe";
constexpr std::string_view kEscapedCharacters = "\n\r\t\f\v\a\b\x1b";

/// Resolves the escape that `rest` starts with, after its backslash. Gives how many bytes it took: 0 for no escape.
size_t AppendEscape(std::string& result, std::string_view rest) {
    if (rest.empty()) return 0;
    const char letter = rest.front();
    if (const size_t known = kEscapeLetters.find(letter); known != std::string_view::npos) {
        result += kEscapedCharacters[known];
        return 1;
    }
    if (std::ispunct(static_cast<unsigned char>(letter)) || letter == ' ') {
        result += letter;
        return 1;
    }
    if (letter != 'x' && letter != 'u') return 0;
    // Counts the letter and its digits: "x41" is 3 bytes and gives "A", while "u" takes four
    // digits. Too few hex digits, as in "x4g", make it no escape.
    const size_t length = letter == 'x' ? 3 : 5;
    if (rest.size() < length) return 0;
    uint32_t code = 0;
    if (std::from_chars(rest.data() + 1, rest.data() + length, code, 16).ptr != rest.data() + length) return 0;
    result += EncodeUtf8(std::u32string(1, code));
    return length;
}

}  // namespace

CaptionItem CaptionItem::BuiltIn() {
    CaptionItem table;
    for (const std::string& line : Split(Content::Read("captions.tsv"), '\n')) {
        const size_t tab = line.find('\t');
        // The first tab ends the key, so a text may contain more of them; a line without one is
        // skipped.
        if (tab != std::string::npos) table.Add(line.substr(0, tab), line.substr(tab + 1));
    }
    return table;
}

const std::string* CaptionItem::Find(std::string_view key) const {
    const auto found = places.find(key);
    return found == places.end() ? nullptr : &entries.at(found->second).text;
}

void CaptionItem::Add(std::string key, std::string text) {
    // The size is the index that the push below gives the entry.
    if (!places.try_emplace(key, entries.size()).second) return;
    entries.push_back({std::move(key), std::move(text)});
}

void CaptionItem::MoveTo(CaptionItem& other, bool (*matches)(std::string_view key)) {
    for (const Entry& entry : entries) {
        if (matches(entry.key)) other.Add(entry.key, entry.text);
    }
    // Matches leave this table even where the other one already had the key. The entries behind
    // them shift, so the indexes are built anew.
    std::erase_if(entries, [&](const Entry& entry) { return matches(entry.key); });
    places.clear();
    for (size_t place = 0; place < entries.size(); ++place) places.emplace(entries[place].key, place);
}

std::string UnescapeCaption(std::string_view text) {
    std::string result;
    for (size_t at = 0; at < text.size(); ++at) {
        const size_t taken = text[at] == '\\' ? AppendEscape(result, text.substr(at + 1)) : 0;
        if (taken == 0) result += text[at];
        // For "\n" taken is 1, which skips the letter. At 0 the backslash itself was copied, and
        // the next character is read as usual.
        at += taken;
    }
    return result;
}

}  // namespace zt
