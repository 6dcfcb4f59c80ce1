#pragma once

#include <optional>

#include "server/Database.h"

namespace zt::server {

enum class AccountKind : std::uint8_t {
    Own,         ///< Made by the operator; signs in with a password digest.
    GameService  ///< Registered from the game; signs in with a game token.
};

struct Account {
    std::int64_t id = 0;
    std::string name;
    AccountKind kind = AccountKind::Own;
    std::string tag;
    int coins = 0;
};

/// Accounts with their sessions, coins and trophies. Names are unique whatever their case. No secret is stored in a
/// form that could be used to sign in.
class Accounts {
public:
    explicit Accounts(Database& database);

    /// Throws `std::invalid_argument`, with a text for the user, when the name is malformed or taken.
    void Add(std::string_view name, AccountKind kind, std::string_view secret, std::string_view tag = "");
    std::optional<Account> Find(std::string_view name);
    std::optional<Account> SignIn(std::string_view name, AccountKind kind, std::string_view secret);

    /// Returns the new session's id.
    std::string OpenSession(const Account& account);
    std::optional<Account> FindBySession(std::string_view sessionId);
    /// A session that nobody renews expires after some months.
    void RenewSession(std::string_view sessionId);
    void CloseSession(std::string_view sessionId);

    /// The game token itself is kept only as a hash, so each session gets a token of its own for the game-service
    /// link, which ends with the session.
    static std::string LinkToken(std::string_view sessionId);
    std::optional<Account> FindByLink(std::string_view name, std::string_view linkToken);

    int Balance(const Account& account);
    /// Adds `change` to the balance in one step with recording `changeId`, and returns the new balance. An id already
    /// applied changes nothing again, so a change can be sent twice. Throws `std::invalid_argument` when the balance
    /// cannot pay a spending change.
    int ApplyChange(const Account& account, std::string_view changeId, int change);
    /// The whole balance, as older versions of the game write it: it holds only while the account has recorded no
    /// change, as the first device's coins, and never overwrites what another device earned or spent. Returns the
    /// balance.
    int SetFirstBalance(const Account& account, int coins);
    void AddTrophy(const Account& account, std::string_view trophy);
    std::vector<std::string> Trophies(const Account& account);

private:
    Database& database;
};

}  // namespace zt::server
