/*
 * Takes in scores from the game and hands out the tables and a single player's rank. An added
 * score passes through three steps: the session gives the account, the table's name is checked,
 * and the submitted record is turned into an entry by rules that differ for each table. Any bad
 * field throws on the way, so nothing is stored from a record that fails a check. Both reading
 * routes turn stored entries into the same kind of record.
 */
#include <cmath>

#include "engine/base/Strings.h"
#include "server/Scores.h"
#include "server/backend/Site.h"
#include "wire/Shop.h"

namespace zt::server {
namespace {

using enum Site::Method;

constexpr int kShownEntries = 100;
constexpr int kMostNotebooks = 1000;
// Also the bound for a maze's number.
constexpr int kMostPoints = 100'000'000;
constexpr double kLongestRunSeconds = 24.0 * 60 * 60;
constexpr std::size_t kLongestText = 64;
constexpr int kCentiseconds = 100;

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;

/// The fields of a score that the game sends, each checked against what a real run can give.
class Submission {
public:
    explicit Submission(const Exchange& exchange) : record(exchange.Body()) {
        if (!record.is_object()) throw HttpError{kBadRequest, "The score is not a record."};
    }

    // The value is compared as 64 bits before it is narrowed to int, so a huge number is refused
    // instead of wrapping into range. A number written as 5.0 is not an integer here and is
    // refused too. `most` itself is allowed.
    int Whole(const char* field, int most) const {
        const Json& value = At(field);
        if (!value.is_number_integer() || value.get<std::int64_t>() < 0 || value.get<std::int64_t>() > most)
            Refuse(field);
        return value.get<int>();
    }
    // Takes whole numbers as well as fractions, from 0 up to and including a full day.
    double Seconds(const char* field) const {
        const Json& value = At(field);
        if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0 ||
            value.get<double>() > kLongestRunSeconds) {
            Refuse(field);
        }
        return value.get<double>();
    }
    bool Flag(const char* field) const {
        if (!At(field).is_boolean()) Refuse(field);
        return At(field).get<bool>();
    }
    std::string Text(const char* field) const {
        const Json& value = At(field);
        // The limit counts bytes, not letters, so a text with accents reaches it sooner.
        if (!value.is_string() || value.get<std::string>().size() > kLongestText) Refuse(field);
        return value.get<std::string>();
    }
    /// " on Linux", or nothing.
    std::string Platform() const { return record.contains("Platform") ? " on " + Text("Platform") : ""; }

private:
    // The reference points into `record` and is good only as long as this object. Checking first
    // turns a missing field into a 400 answer that names it.
    const Json& At(const char* field) const {
        if (!record.contains(field)) Refuse(field);
        return record.at(field);
    }
    [[noreturn]] static void Refuse(const char* field) {
        throw HttpError{kBadRequest, format("The score's \"{}\" is missing or cannot be.", field)};
    }

    Json record;
};

/// What each table shows and ranks of a run.
Scores::Entry EntryOf(std::string_view table, const Submission& run) {
    // The user and the time stay blank in each entry built here; the account goes to the store
    // beside the entry. A run in "School" of 83.46 seconds with math reads "School in 83.5 s, with
    // math", followed by the platform if one was sent.
    if (table == "endless") {
        const int notebooks = run.Whole("notebooks", kMostNotebooks);
        std::string details = format("{} in {:.1f} s", run.Text("scene"), run.Seconds("time"));
        if (run.Flag("math")) details += ", with math";
        if (run.Flag("ci")) details += ", with items";
        return {"", format("{} notebooks", notebooks), notebooks, details + run.Platform(), 0};
    }
    if (table == "camping") {
        const int points = run.Whole("score", kMostPoints);
        return {"", std::to_string(points), points,
                format("{:.1f} s left{}", run.Seconds("time_remaining"), run.Platform()), 0};
    }
    if (table == "maze") {
        const double seconds = run.Seconds("time");
        // Ranked in whole hundredths of a second, the precision that is shown: 61.237 s is
        // displayed as "61.24 s" and sorts as 6124.
        return {"", format("{:.2f} s", seconds), std::llround(seconds * kCentiseconds),
                format("Maze {}{}", run.Whole("maze", kMostPoints), run.Platform()), 0};
    }
    if (table == "barn") {
        const int points = run.Whole("score", kMostPoints);
        return {"", std::to_string(points), points, format("in {:.1f} s{}", run.Seconds("time"), run.Platform()), 0};
    }
    // Callers have already checked the name against the shared list, so this is reached only by a
    // table that is listed there but has no branch above. A new table needs both.
    throw HttpError{kNotFound, "There is no such score table."};
}

std::string Wording(std::int64_t stored) {
    // A time ahead of this machine's clock counts as age 0 and reads "just now".
    const std::int64_t age = std::max<std::int64_t>(0, std::time(nullptr) - stored);
    const auto ago = [](std::int64_t count, const char* unit) {
        return format("{} {}{} ago", count, unit, count == 1 ? "" : "s");
    };
    if (age < kMinute) return "just now";
    if (age < kHour) return ago(age / kMinute, "minute");
    // Division drops the remainder: 7,199 seconds is "1 hour ago", and 7,200 is "2 hours ago".
    if (age < kDay) return ago(age / kHour, "hour");
    return ago(age / kDay, "day");
}

Json RecordOf(const Scores::Entry& entry) {
    return {{"guest", ""},
            {"user", entry.user},
            {"score", entry.score},
            {"sort", std::to_string(entry.sort)},
            {"extra_data", entry.details},
            {"stored_timestamp", entry.stored},
            {"stored", Wording(entry.stored)}};
}

std::string KnownTable(const Exchange& exchange) {
    std::string table = exchange.Query("table");
    if (std::ranges::find(wire::kScoreTables, table) == std::end(wire::kScoreTables))
        throw HttpError{kNotFound, "There is no such score table."};
    return table;
}

}  // namespace

// Like the rest of the game-service family, these say "true" as a text.
void AddScoreRoutes(Site& site, Scores& scores) {
    site.Function(Post, "GameJolt/Scoreboard/Add", [&site, &scores](Exchange& exchange) {
        // The session comes from the query while the score is in the body. It is checked first, so
        // a caller without one gets 401 whatever else is wrong.
        const Account account = site.RequireSession(exchange.Query("sessionId"));
        const std::string table = KnownTable(exchange);
        // The entry is built completely before `Add` is entered, so a refused field leaves the
        // table untouched.
        scores.Add(account, table, EntryOf(table, Submission(exchange)));
        exchange.Reply({{"success", "true"}, {"message", "The score has been added."}});
    });

    site.Function(Get, "GameJolt/Scoreboard/View", [&scores](Exchange& exchange) {
        Json entries = Json::array();
        for (const Scores::Entry& entry : scores.Best(KnownTable(exchange), kShownEntries))
            entries.push_back(RecordOf(entry));
        // The game shows its invitation to be the first only for an answer without a list.
        if (entries.empty()) return exchange.Reply({{"success", "true"}, {"message", "There are no scores yet."}});
        exchange.Reply({{"success", "true"}, {"scores", entries}});
    });

    // Scores are public, so a name is enough to look one up, whichever kind of account it is.
    site.Function(Get, "GameJolt/Scoreboard/ViewMyScore", [&site, &scores](Exchange& exchange) {
        const std::string table = KnownTable(exchange);
        const std::optional<Account> account = site.accounts.Find(exchange.Query("username"));
        // An unknown name and a known player without a score get the same answer below.
        const auto found = account ? scores.Find(*account, table) : std::nullopt;
        if (!found) throw HttpError{kNotFound, "User is not in the leaderboard."};
        exchange.Reply(
            {{"success", "true"}, {"scores", Json::array({RecordOf(found->first)})}, {"rank", found->second}});
    });
}

}  // namespace zt::server
