#include "game/multiplayer/WordsFilter.h"

#include "engine/base/Content.h"
#include "engine/base/Strings.h"

namespace zt {
namespace {

constexpr std::string_view kList = "text/FilteredWords.txt";
/// Too short to be an entry of its own, since it is part of many harmless words.
constexpr std::string_view kWholeWord = "ass";

}  // namespace

WordsFilter::WordsFilter() {
    if (!Content::Exists(kList)) return;
    for (const std::string& line : Split(Content::Read(kList), '\n')) {
        const std::string_view entry = Trim(line);
        if (!entry.empty()) FilteredWords.emplace_back(entry);
    }
}

std::string WordsFilter::Filter(std::string_view input) const {
    std::vector<std::string> words;
    for (const std::string& word : Split(input, ' ')) {
        if (word.empty()) continue;
        words.push_back(IsListed(word) ? std::string(static_cast<size_t>(CharacterCount(word)), '*') : word);
    }
    // Only spaces part words: a line may open with line breaks, which push what came before out of the chat.
    return std::string(TrimEnd(Join(words, " ")));
}

bool WordsFilter::CheckIfFiltered(std::string_view input) const {
    const std::string lower = ToLower(input);
    return std::ranges::any_of(FilteredWords, [&](const std::string& entry) { return Contains(lower, entry); });
}

bool WordsFilter::IsListed(std::string_view word) const {
    const std::string lower = ToLower(word);
    return std::ranges::any_of(FilteredWords,
                               [&](const std::string& entry) { return Contains(lower, entry) || lower == kWholeWord; });
}

}  // namespace zt
