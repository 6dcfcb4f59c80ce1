#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zt {

/// A table of captions by clip name or key, in the order of insertion. Texts keep their backslash escapes.
class CaptionItem {
public:
    struct Entry {
        std::string key;
        std::string text;
    };

    /// The table that comes with the game.
    static CaptionItem BuiltIn();

    const std::vector<Entry>& Entries() const { return entries; }
    /// Null when there is none.
    const std::string* Find(std::string_view key) const;
    /// A key that is already there keeps its text.
    void Add(std::string key, std::string text);
    /// Hands the entries whose keys match over to another table.
    void MoveTo(CaptionItem& other, bool (*matches)(std::string_view key));

private:
    /// Lets a text key be looked up as a view.
    struct KeyHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    std::vector<Entry> entries;
    /// Where each key is in `entries`: a table of many captions is read, and asked every step, without a search.
    std::unordered_map<std::string, size_t, KeyHash, std::equal_to<>> places;
};

/// The text with its backslash escapes resolved. An escape that means nothing stays as it was written.
std::string UnescapeCaption(std::string_view text);

}  // namespace zt
