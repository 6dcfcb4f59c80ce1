#include "engine/base/Strings.h"
#include "server/backend/Site.h"
#include "wire/Shop.h"

namespace zt::server {
namespace {

using enum Site::Method;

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

/// A change's amount: a whole number, spending below 0.
int ChangeOf(const Exchange& exchange) {
    const Json value = exchange.Body().value(wire::coin::kChange, Json());
    if (!value.is_number_integer() || value.get<std::int64_t>() < std::numeric_limits<int>::min() ||
        value.get<std::int64_t>() > std::numeric_limits<int>::max()) {
        throw HttpError{kBadRequest, format("\"{}\" must be a whole number of coins.", wire::coin::kChange)};
    }
    return value.get<int>();
}

std::string ChangeIdOf(const Exchange& exchange, const char* field) {
    std::string id = exchange.Text(field);
    if (id.empty() || id.size() > wire::coin::kLongestId) throw HttpError{kBadRequest, "No such change."};
    return id;
}

void AddCoins(Site& site) {
    site.Function(Get, "coins/get", [&site](Exchange& exchange) {
        exchange.ReplyText(std::to_string(site.RequireSession(exchange.Query("id")).coins));
    });
    // A device sends each change of its balance with an id, and the account applies it once to what it holds rather
    // than to what the device last saw, so that two devices of one account keep what both earned and spent. Older
    // versions send a purchase as its price, or the whole balance.
    site.Function(Put, "coins/set", [&site](Exchange& exchange) {
        const Account account = site.RequireSession(exchange.Text("sessionId"));
        const Json body = exchange.Body();
        int balance = 0;
        if (body.contains(wire::coin::kChangeId)) {
            balance =
                site.accounts.ApplyChange(account, ChangeIdOf(exchange, wire::coin::kChangeId), ChangeOf(exchange));
        } else if (body.contains("spent")) {
            balance = site.accounts.ApplyChange(account, ChangeIdOf(exchange, "purchase"), -exchange.Count("spent"));
        } else {
            balance = site.accounts.SetFirstBalance(account, exchange.Count("coins"));
        }
        exchange.ReplyText(std::to_string(balance));
    });
}

}  // namespace

void AddAccountRoutes(Site& site) {
    AddSignIn(site);
    AddSessions(site);
    AddCoins(site);
}

}  // namespace zt::server
