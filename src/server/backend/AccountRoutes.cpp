#include "engine/base/Strings.h"
#include "server/backend/Site.h"

namespace zt::server {
namespace {

using enum Site::Method;

constexpr std::size_t kLongestPurchaseId = 64;

/// Signing in takes two steps: a secret buys a voucher, and the voucher a session.
void AddSignIn(Site& site) {
    const auto logins = std::make_shared<Vouchers<Account>>();
    const auto login = [&site, logins](AccountKind kind, const char* secretName, const char* refusal) {
        return [=, &site](Exchange& exchange) {
            const auto account = site.SignIn(exchange, exchange.Query("username"), kind, exchange.Query(secretName));
            if (!account) throw HttpError{kUnauthorized, refusal};
            exchange.Reply({{"success", true}, {"toSessionCreate", logins->Issue(*account)}});
        };
    };
    site.Function(Get, "loginAccount", login(AccountKind::Own, "hash", "Wrong username or password."));
    site.Function(Get, "GameJolt/Authentication/Login",
                  login(AccountKind::GameService, "token", "Wrong username or game token."));

    site.Function(Post, "createSession", [&site, logins](Exchange& exchange) {
        const auto account = logins->Redeem(exchange.Text("credentials"));
        if (!account) throw HttpError{kUnauthorized, "The login has expired. Please login again."};
        exchange.Reply(
            {{"success", true}, {"username", account->name}, {"sessionId", site.accounts.OpenSession(*account)}});
    });
}

void AddSessions(Site& site) {
    site.Function(Get, "validateSession", [&site](Exchange& exchange) {
        const std::string sessionId = exchange.Query("id");
        const Account account = site.RequireSession(sessionId);
        site.accounts.RenewSession(sessionId);
        const bool linked = account.kind == AccountKind::GameService && exchange.Query("gjinfo") == "1";
        const std::string link = format("{}{}{}", account.name, wire::kLinkSeparator, Accounts::LinkToken(sessionId));
        exchange.Reply({{"valid", true}, {"error", ""}, {"username", account.name}, {"gamejolt", linked ? link : ""}});
    });
    site.Function(Delete, "deleteSession/(.*)", [&site](Exchange& exchange) {
        const Account account = site.RequireSession(exchange.PathPart());
        site.accounts.CloseSession(exchange.PathPart());
        exchange.Reply({{"success", true}, {"message", "Session deleted."}, {"username", account.name}});
    });
}

void AddCoins(Site& site) {
    site.Function(Get, "coins/get", [&site](Exchange& exchange) {
        exchange.ReplyText(std::to_string(site.RequireSession(exchange.Query("id")).coins));
    });
    // A purchase names its price and id, and is spent on the stored balance rather than on what the device last
    // saw, so that two devices of one account spend what they bought and never coins they do not have.
    site.Function(Put, "coins/set", [&site](Exchange& exchange) {
        const Account account = site.RequireSession(exchange.Text("sessionId"));
        const int coins = exchange.Count("coins");
        if (!exchange.Body().contains("spent")) {
            site.accounts.SetCoins(account, coins);
            return exchange.ReplyText(std::to_string(coins));
        }
        const std::string purchase = exchange.Text("purchase");
        if (purchase.empty() || purchase.size() > kLongestPurchaseId) throw HttpError{kBadRequest, "No such purchase."};
        exchange.ReplyText(std::to_string(site.accounts.Spend(account, purchase, exchange.Count("spent"))));
    });
}

}  // namespace

void AddAccountRoutes(Site& site) {
    AddSignIn(site);
    AddSessions(site);
    AddCoins(site);
}

}  // namespace zt::server
