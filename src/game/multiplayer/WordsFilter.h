#pragma once

#include <string>
#include <vector>

namespace zt {

/// Masks the words of the list "text/FilteredWords.txt", for nicknames and chat lines.
class WordsFilter {
public:
    /// Lower case, one a line.
    std::vector<std::string> FilteredWords;

    /// Reads the list; a missing one filters nothing.
    WordsFilter();
    explicit WordsFilter(std::vector<std::string> words) : FilteredWords(std::move(words)) {}

    /// Each word that holds an entry becomes as many "*" as it has characters; runs of spaces become one.
    std::string Filter(std::string_view input) const;
    bool CheckIfFiltered(std::string_view input) const;

private:
    bool IsListed(std::string_view word) const;
};

}  // namespace zt
