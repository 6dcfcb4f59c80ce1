/*
 * Keeps one row per account and table, and ranks rows by merit, the sort value multiplied by the
 * table's direction. Because a larger merit is better in every table, Add, Best and Find share the
 * same comparisons and need no case for tables where the lowest wins.
 */
#include "server/Scores.h"

#include "wire/Shop.h"

namespace zt::server {
namespace {

/// The columns that `Entry` is read from.
enum Column : std::uint8_t { User, Score, Sort, Details, Stored, Rank };

// The enum's order must match the SELECT lists in Best and Find. Rank is left out because only
// Find selects it.
Scores::Entry EntryOf(const Database::Row& row) {
    return {row.Text(User), row.Text(Score), row.Number(Sort), row.Text(Details), row.Number(Stored)};
}

/// 1 when the highest comes first, -1 when the lowest does; the tables store `sort` times this.
std::int64_t Direction(std::string_view table) {
    return table == wire::kLowestFirstTable ? -1 : 1;
}

}  // namespace

Scores::Scores(Database& database) : database(database) {
    // `merit` holds the sort value turned so that more is always better.
    database.Run(R"(CREATE TABLE IF NOT EXISTS scores (
        board TEXT NOT NULL, account INTEGER NOT NULL REFERENCES accounts, score TEXT NOT NULL, sort INTEGER NOT NULL,
        details TEXT NOT NULL, stored INTEGER NOT NULL, merit INTEGER NOT NULL, PRIMARY KEY (board, account)))");
    // Serves both the ordering in Best and the count of better rows in Find.
    database.Run("CREATE INDEX IF NOT EXISTS ranking ON scores (board, merit DESC)");
}

// Entry's user and stored are not used: the account's id and the database's clock take their
// place. In a lowest-first table, 30 is kept as merit -30, so a later 25 (-25) replaces it and a
// 40 (-40) does not. An equal merit changes nothing, so the earlier time stays.
void Scores::Add(const Account& account, std::string_view table, const Entry& entry) {
    database.Run(R"(INSERT INTO scores VALUES (?1, ?2, ?3, ?4, ?5, unixepoch(), ?4 * ?6)
        ON CONFLICT DO UPDATE SET score = ?3, sort = ?4, details = ?5, stored = unixepoch(), merit = ?4 * ?6
        WHERE excluded.merit > merit)",
                 {table, account.id, entry.score, entry.sort, entry.details, Direction(table)});
}

// Among equal merits the one stored first leads. SQLite takes a negative LIMIT as no limit.
std::vector<Scores::Entry> Scores::Best(std::string_view table, int count) {
    std::vector<Entry> entries;
    for (const Database::Row& row : database.Run(
             "SELECT name, score, sort, details, stored FROM scores JOIN accounts ON account = id WHERE board = ? "
             "ORDER BY merit DESC, stored LIMIT ?",
             {table, static_cast<std::int64_t>(count)})) {
        entries.push_back(EntryOf(row));
    }
    return entries;
}

// The rank is one more than the number of strictly better rows: merits 90, 90 and 70 rank 1, 1 and
// 3.
std::optional<std::pair<Scores::Entry, int>> Scores::Find(const Account& account, std::string_view table) {
    const auto rows = database.Run(
        "SELECT name, score, sort, details, stored, "
        "(SELECT count(*) FROM scores AS better WHERE better.board = own.board AND better.merit > own.merit) + 1 "
        "FROM scores AS own JOIN accounts ON account = id WHERE board = ? AND account = ?",
        {table, account.id});
    if (rows.empty()) return std::nullopt;
    return std::pair(EntryOf(rows.front()), static_cast<int>(rows.front().Number(Rank)));
}

}  // namespace zt::server
