#pragma once

#include <optional>

#include "server/Accounts.h"

namespace zt::server {

/// The score tables: each account's best entry of each table, ranked as its table ranks.
class Scores {
public:
    struct Entry {
        std::string user;
        std::string score;  ///< As it is shown.
        std::int64_t sort;  ///< What is ranked.
        std::string details;
        std::int64_t stored;  ///< Unix seconds.
    };

    explicit Scores(Database& database);

    /// Keeps the entry unless the account has a better one in that table already.
    void Add(const Account& account, std::string_view table, const Entry& entry);
    /// The best first, at most `count` of them.
    std::vector<Entry> Best(std::string_view table, int count);
    /// The account's entry with its rank from 1; ties share a rank.
    std::optional<std::pair<Entry, int>> Find(const Account& account, std::string_view table);

private:
    Database& database;
};

}  // namespace zt::server
