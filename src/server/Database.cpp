/*
 * Keeps one SQLite connection and runs single statements on it, one caller at a time, returning
 * rows as text. Result codes go through Check, which lets success pass and turns the rest into
 * exceptions, so a caller gets either all the rows or a throw.
 */
#include "server/Database.h"

#include <sqlite3.h>

#include "server/Busy.h"

namespace zt::server {
namespace {

constexpr int kLockPatienceMs = 500;

}  // namespace

Database::Database(const std::filesystem::path& dataFolder) : connection(nullptr, sqlite3_close) {
    namespace fs = std::filesystem;
    // create_directories is true only when it made the folder, so an existing one keeps its
    // permissions.
    if (fs::create_directories(dataFolder)) fs::permissions(dataFolder, fs::perms::owner_all);

    const fs::path file = dataFolder / "server.db";
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // Owned before the check, since sqlite3_open can hand back a handle even on failure, and Check
    // reads the message from it.
    connection.reset(opened);
    Check(result);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);

    sqlite3_busy_timeout(opened, kLockPatienceMs);
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = FULL");
    // SQLite ignores REFERENCES clauses unless each connection turns this on.
    Run("PRAGMA foreign_keys = ON");
}

std::vector<Database::Row> Database::Run(Sql sql, std::initializer_list<Argument> arguments) {
    const std::scoped_lock lock(mutex);
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql.text, -1, &statement, nullptr));
    // Declared after the lock, so the statement is finalized before the mutex is released, also on
    // a throw.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int position = 0;
    for (const Argument& argument : arguments) {
        const auto* text = std::get_if<std::string_view>(&argument);
        // Positions count from 1. The null destructor means SQLite keeps no copy of the text,
        // which is fine as the arguments outlive the statement.
        Check(text ? sqlite3_bind_text(statement, ++position, text->data(), static_cast<int>(text->size()), nullptr)
                   : sqlite3_bind_int64(statement, ++position, std::get<std::int64_t>(argument)));
    }

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row.columns.emplace_back(text ? text : "");
        }
    }
    Check(result);
    return rows;
}

void Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    if (result == SQLITE_BUSY) throw Busy();
    if (result == SQLITE_CONSTRAINT) throw BrokenRule(sqlite3_errmsg(connection.get()));
    throw std::runtime_error(std::string("Database: ") + sqlite3_errmsg(connection.get()));
}

}  // namespace zt::server
