/*
 * Keeps accounts, their sessions, coins and trophies in an SQL database. A session is opened for
 * an account and later found by the digest of its id, since the id itself is not stored. After an
 * account is created, its coins change through rows added to coinChanges, which a trigger adds to
 * the balance. Much of the rule keeping lies in the statements themselves, through unique keys,
 * ignored duplicates and conditions on the insert.
 */
#include "server/Accounts.h"

#include <strings.h>

#include "server/Crypto.h"
#include "wire/Names.h"

namespace zt::server {
namespace {

// This is 180 days, counted from the opening or the latest renewal.
constexpr std::int64_t kSessionLifetimeSeconds = 180LL * 24 * 60 * 60;
constexpr std::int64_t kMaxTrophies = 256;

/// The columns of the table "accounts".
enum Column : std::uint8_t { Id, Name, Kind, SecretHash, Tag, Coins };

// Fields are read by position, so a query passed here must return the columns of accounts in the
// order of the enum. The joins below therefore select accounts.* and nothing else.
std::optional<Account> FirstAccount(const std::vector<Database::Row>& rows) {
    if (rows.empty()) return std::nullopt;
    const Database::Row& row = rows.front();
    return Account{row.Number(Id), row.Text(Name), static_cast<AccountKind>(row.Number(Kind)), row.Text(Tag),
                   static_cast<int>(row.Number(Coins))};
}

}  // namespace

Accounts::Accounts(Database& database) : database(database) {
    // A new account starts with the coins of a fresh install.
    database.Run(R"(CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE COLLATE NOCASE, kind INTEGER NOT NULL,
        secretHash TEXT NOT NULL, tag TEXT NOT NULL, coins INTEGER NOT NULL DEFAULT 500))");
    database.Run(R"(CREATE TABLE IF NOT EXISTS sessions (
        idDigest TEXT PRIMARY KEY, linkDigest TEXT NOT NULL UNIQUE, account INTEGER NOT NULL REFERENCES accounts,
        expiry INTEGER NOT NULL))");
    // Every change of a balance is kept under its id with the account, and applied in the statement that records it:
    // one that is sent again changes nothing, and no two can spend the same coins.
    database.Run(R"(CREATE TABLE IF NOT EXISTS coinChanges (
        account INTEGER NOT NULL REFERENCES accounts, change TEXT NOT NULL, amount INTEGER NOT NULL,
        time INTEGER NOT NULL, PRIMARY KEY (account, change)))");
    // The purchases of older versions were spent already; the trigger that would spend them again comes after.
    if (!database.Run("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'purchases'").empty()) {
        // A price of 120 becomes a change of -120.
        database.Run("INSERT OR IGNORE INTO coinChanges SELECT account, purchase, -price, time FROM purchases");
        // With the table gone, the next start skips this step.
        database.Run("DROP TABLE purchases");
    }
    // An abort also undoes the insert that fired the trigger, so a refused change leaves no row
    // and its id can be used again. With 500 coins, a change of -600 would leave -100 and is
    // refused. The upper limit is the largest 32-bit integer, because balances are returned as
    // int.
    database.Run(R"(CREATE TRIGGER IF NOT EXISTS applying AFTER INSERT ON coinChanges BEGIN
        SELECT RAISE(ABORT, 'Not enough coins.') FROM accounts WHERE id = NEW.account AND coins + NEW.amount < 0;
        SELECT RAISE(ABORT, 'Too many coins.') FROM accounts WHERE id = NEW.account AND coins + NEW.amount > 2147483647;
        UPDATE accounts SET coins = coins + NEW.amount WHERE id = NEW.account; END)");
    database.Run(R"(CREATE TABLE IF NOT EXISTS trophies (
        account INTEGER NOT NULL REFERENCES accounts, trophy TEXT NOT NULL, PRIMARY KEY (account, trophy)))");
}

void Accounts::Add(std::string_view name, AccountKind kind, std::string_view secret, std::string_view tag) {
    if (!wire::IsValidName(name)) {
        throw std::invalid_argument("A name has 3 to 20 letters, digits, underscores and single spaces.");
    }
    // The comparison ignores case, as the name column does. The copy into a string supplies the
    // terminating zero that a string_view need not have.
    const bool reserved = strcasecmp(std::string(name).c_str(), wire::kDefaultProfile.data()) == 0;
    // RETURNING gives a row only if the insert took place, so an empty result means the name
    // exists already, in whatever case.
    const auto insert = [&] {
        return database.Run(
            "INSERT OR IGNORE INTO accounts (name, kind, secretHash, tag) VALUES (?, ?, ?, ?) RETURNING id",
            {name, static_cast<std::int64_t>(kind), HashPassword(secret), tag});
    };
    // A reserved name is refused before the insert, and so before a password is hashed.
    if (reserved || insert().empty()) throw std::invalid_argument("That name is already taken.");
}

std::optional<Account> Accounts::Find(std::string_view name) {
    return FirstAccount(database.Run("SELECT * FROM accounts WHERE name = ?", {name}));
}

std::optional<Account> Accounts::SignIn(std::string_view name, AccountKind kind, std::string_view secret) {
    const auto rows =
        database.Run("SELECT * FROM accounts WHERE name = ? AND kind = ?", {name, static_cast<std::int64_t>(kind)});
    // An unknown name, another kind and a wrong secret all give the same empty result.
    if (rows.empty() || !MatchesPassword(rows.front().Text(SecretHash), secret)) return std::nullopt;
    return FirstAccount(rows);
}

std::string Accounts::OpenSession(const Account& account) {
    std::string sessionId = RandomToken();
    // Expired rows are cleared out only when a session is opened, so the lookups must test the
    // expiry themselves.
    database.Run("DELETE FROM sessions WHERE expiry <= unixepoch()");
    // The row holds digests of the session id and of the link token derived from it, so either can
    // find the session.
    database.Run("INSERT INTO sessions VALUES (?, ?, ?, unixepoch() + ?)",
                 {Digest(sessionId), Digest(LinkToken(sessionId)), account.id, kSessionLifetimeSeconds});
    return sessionId;
}

std::optional<Account> Accounts::FindBySession(std::string_view sessionId) {
    return FirstAccount(database.Run(
        "SELECT accounts.* FROM accounts JOIN sessions ON account = id WHERE idDigest = ? AND expiry > unixepoch()",
        {Digest(sessionId)}));
}

void Accounts::RenewSession(std::string_view sessionId) {
    // The time runs anew from now and is not added to what was left. An unknown id changes
    // nothing.
    database.Run("UPDATE sessions SET expiry = unixepoch() + ? WHERE idDigest = ?",
                 {kSessionLifetimeSeconds, Digest(sessionId)});
}

void Accounts::CloseSession(std::string_view sessionId) {
    database.Run("DELETE FROM sessions WHERE idDigest = ?", {Digest(sessionId)});
}

std::string Accounts::LinkToken(std::string_view sessionId) {
    // The prefix sets the token apart from the plain digest of the id, which is what idDigest
    // stores. The token can be worked out again from the id, but does not reveal it.
    return Digest(std::string("link:").append(sessionId));
}

std::optional<Account> Accounts::FindByLink(std::string_view name, std::string_view linkToken) {
    return FirstAccount(
        database.Run("SELECT accounts.* FROM accounts JOIN sessions ON account = id "
                     "WHERE name = ? AND linkDigest = ? AND expiry > unixepoch()",
                     {name, Digest(linkToken)}));
}

int Accounts::Balance(const Account& account) {
    // The at call throws if the account no longer exists.
    return static_cast<int>(database.Run("SELECT coins FROM accounts WHERE id = ?", {account.id}).at(0).Number(0));
}

int Accounts::ApplyChange(const Account& account, std::string_view changeId, int change) {
    try {
        // A change of -100 takes 500 coins to 400. Sent again under the same id it is ignored, the
        // trigger does not fire, and the answer is still 400, even if the amount differs.
        database.Run("INSERT OR IGNORE INTO coinChanges VALUES (?, ?, ?, unixepoch())", {account.id, changeId, change});
    } catch (const BrokenRule& refusal) {
        // The message is the one raised by the trigger, such as the one about too few coins.
        throw std::invalid_argument(refusal.what());
    }
    return Balance(account);
}

int Accounts::SetFirstBalance(const Account& account, int coins) {
    // The wanted balance is recorded as a difference: 800 for an account with 500 becomes a change
    // of 300. Once the account has any change, this one included, nothing is inserted and the
    // current balance is returned.
    database.Run(
        "INSERT INTO coinChanges SELECT id, 'first balance', ?2 - coins, unixepoch() FROM accounts "
        "WHERE id = ?1 AND NOT EXISTS (SELECT 1 FROM coinChanges WHERE account = ?1)",
        {account.id, coins});
    return Balance(account);
}

void Accounts::AddTrophy(const Account& account, std::string_view trophy) {
    // A trophy already held is ignored through the primary key, and an account with 256 of them
    // gains no more, without an error.
    database.Run(
        "INSERT OR IGNORE INTO trophies SELECT ?1, ?2 WHERE (SELECT count(*) FROM trophies WHERE account = ?1) < ?3",
        {account.id, trophy, kMaxTrophies});
}

std::vector<std::string> Accounts::Trophies(const Account& account) {
    std::vector<std::string> trophies;
    // The order of the row ids gives the trophies in the order they were added.
    for (const auto& row : database.Run("SELECT trophy FROM trophies WHERE account = ? ORDER BY rowid", {account.id})) {
        trophies.push_back(row.Text(0));
    }
    return trophies;
}

}  // namespace zt::server
