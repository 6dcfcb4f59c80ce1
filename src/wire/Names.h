#pragma once

#include <array>
#include <string>
#include <string_view>

/// The names that the game and the server have to agree on.
namespace zt::wire {

/// Stands in front of the nickname of a player without an account.
constexpr std::string_view kGuestMark = "<color=yellow>~</color>";
constexpr std::size_t kUserIdLetters = 5;

/// What an overloaded backend answers. The game tries again when it reads this.
constexpr std::string_view kBusyText = "Servers are too busy!";
/// Where the backend's functions lie under its site: "https://HOST:7340/_functions/".
constexpr std::string_view kFunctionsPath = "_functions/";
/// The name under which the backend keeps the picture of a player without one.
constexpr std::string_view kDefaultProfile = "DefaultMP";
/// Stands between the user name and the token of a game-service link.
constexpr std::string_view kLinkSeparator = "*:*";

/// The user ids that may remove a player from a game. The service lets nobody else take them.
constexpr std::array<std::string_view, 2> kAdministratorIds = {"n_l:Oskaro:Staff", "n_l:Verity:Staff"};

/// In the order of the stored region index; the empty code leaves the choice to the service.
constexpr std::array<std::string_view, 14> kRegions = {"",   "us", "usw", "eu", "asia", "sa", "za",
                                                       "in", "au", "cae", "ru", "rue",  "jp", "tr"};

/// 3 to 20 characters: words of letters, digits and underscores, joined by single spaces.
bool IsValidName(std::string_view name);

/// `name` is an account name, or a guest's nickname without the mark.
std::string MakeUserId(std::string_view name, std::string_view letters);
bool IsUserIdOf(std::string_view userId, std::string_view name);

}  // namespace zt::wire
