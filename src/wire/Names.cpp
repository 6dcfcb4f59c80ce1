/*
 * Checks names and builds and recognizes the user ids made from them; both id functions share one
 * prefix format.
 */
#include "wire/Names.h"

#include <algorithm>

namespace zt::wire {
namespace {

constexpr std::size_t kShortestName = 3;
constexpr std::size_t kLongestName = 20;

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsNameCharacter(char c) {
    return IsLetter(c) || (c >= '0' && c <= '9') || c == '_' || c == ' ';
}

}  // namespace

bool IsValidName(std::string_view name) {
    // The length test comes first, so `front()` and `back()` never see an empty name.
    return name.size() >= kShortestName && name.size() <= kLongestName && std::ranges::all_of(name, IsNameCharacter) &&
           name.front() != ' ' && name.back() != ' ' && name.find("  ") == std::string_view::npos;
}

std::string MakeUserId(std::string_view name, std::string_view letters) {
    return std::string("n_l:").append(name).append(":").append(letters);
}

bool IsUserIdOf(std::string_view userId, std::string_view name) {
    // Without letters this is the bare prefix: "Bob" gives the 8 characters "n_l:Bob:", so only
    // ids of 13 characters can match.
    const std::string prefix = MakeUserId(name, "");
    return userId.size() == prefix.size() + kUserIdLetters && userId.starts_with(prefix) &&
           std::ranges::all_of(userId.substr(prefix.size()), IsLetter);
}

}  // namespace zt::wire
