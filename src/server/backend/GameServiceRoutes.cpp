/*
 * Answers the game-service calls for registering, checking credentials and keeping trophies.
 * Registration and the session check work from a name and token, while the trophy routes need an
 * open session. Refusals are thrown as HttpError before anything is stored or replied.
 */
#include "server/backend/Site.h"

namespace zt::server {
namespace {

constexpr std::size_t kShortestToken = 4;
constexpr std::size_t kLongestTrophyId = 64;

}  // namespace

// Apart from the registration, this family says "true" as a text, and the game counts nothing else.
void AddGameServiceRoutes(Site& site) {
    using enum Site::Method;

    site.Function(Post, "GameJolt/Authentication/Register", [&site](Exchange& exchange) {
        const std::string token = exchange.Text("token");
        // The size counts bytes. The text repeats the number in kShortestToken, so the two must
        // change together.
        if (token.size() < kShortestToken) throw HttpError{kBadRequest, "A game token has at least 4 characters."};
        site.accounts.Add(exchange.Text("username"), AccountKind::GameService, token);
        exchange.Reply({{"success", true}, {"message", "Account created."}});
    });

    // Nobody is shown who is playing, so a session there is no more than the check of its credentials.
    site.Function(Post, "GameJolt/FreeSessionAPI/(?:Open|Ping)", [&site](Exchange& exchange) {
        const std::string name = exchange.Text("username");
        const std::string token = exchange.Text("token");
        // The token may be a session's link token or the game token itself. The link is tried
        // first, and SignIn runs only when no link matches.
        if (!site.accounts.FindByLink(name, token) && !site.SignIn(exchange, name, AccountKind::GameService, token)) {
            throw HttpError{kUnauthorized, "Wrong username or game token."};
        }
        exchange.Reply({{"success", "true"}});
    });

    site.Function(Post, "GameJolt/Achievement", [&site](Exchange& exchange) {
        const Account account = site.RequireSession(exchange.Text("sessionId"));
        const std::string trophy = exchange.Text("achievementId");
        // Trophies are not checked against a list: an id of 1 to 64 bytes is accepted.
        if (trophy.empty() || trophy.size() > kLongestTrophyId)
            throw HttpError{kBadRequest, "There is no such trophy."};
        site.accounts.AddTrophy(account, trophy);
        exchange.Reply({{"success", "true"}});
    });

    site.Function(Get, "GameJolt/Achievements", [&site](Exchange& exchange) {
        // Made an array from the start, so that an account without trophies yields [] rather than
        // null.
        Json trophies = Json::array();
        for (const std::string& trophy : site.accounts.Trophies(site.RequireSession(exchange.Query("sessionId")))) {
            trophies.push_back({{"id", trophy}});
        }
        exchange.Reply({{"success", "true"}, {"trophies", trophies}});
    });
}

}  // namespace zt::server
