/*
 * Checks how leaderboard entries are ordered and dated, and how the shop's prices and numbers are
 * worked out and written. The values are passed in directly, so no stage or server is involved.
 * The date check alone depends on the clock.
 */
#include <gmock/gmock.h>

#include "game/online/Leaderboards.h"
#include "game/online/Shop.h"

namespace zt {
namespace {

using Entry = Leaderboards::ScoreItem;

// Rank sorts in place, so the entries are taken by value and the caller can rank the same list
// again for another table.
std::vector<std::string> RankedNames(std::vector<Entry> entries, int table) {
    Leaderboards::Rank(entries, table);
    std::vector<std::string> names;
    for (const Entry& entry : entries) names.push_back(entry.Username);
    return names;
}

TEST(LeaderboardsTest, TheMazeRanksTheLowestFirstAndEqualsKeepTheirOrder) {
    const std::vector<Entry> entries = {{"", "Ada", 10}, {"", "Bo", 30}, {"", "Cy", 10}};
    constexpr int kCamping = 2;
    constexpr int kMaze = 3;
    // Ada and Cy tie at 10 and Ada stays ahead in both tables. Simply reversing the maze's order
    // would give Bo, Cy, Ada.
    EXPECT_THAT(RankedNames(entries, kCamping), testing::ElementsAre("Bo", "Ada", "Cy"));
    EXPECT_THAT(RankedNames(entries, kMaze), testing::ElementsAre("Ada", "Cy", "Bo"));
    EXPECT_EQ(Leaderboards::GetValue(0), "endless");
    EXPECT_EQ(Leaderboards::GetValue(kMaze), "maze");
}

TEST(LeaderboardsTest, AnOldScoreShowsItsDateAndARecentOneTheBackendsWording) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto daysAgo = [&](int days) {
        return std::chrono::duration_cast<std::chrono::seconds>(now - std::chrono::days(days)).count();
    };
    EXPECT_EQ(Leaderboards::GetDate(daysAgo(3), "3 days ago"), "3 days ago");
    // The date moves with the day of the run, so its shape is checked and not its digits.
    EXPECT_THAT(Leaderboards::GetDate(daysAgo(200), "200 days ago"),
                testing::MatchesRegex("[0-9]+/[0-9]+/[0-9]+ [0-9]+:[0-9][0-9]"));
}

TEST(LeaderboardsTest, ShopPricesAndNumbersReadAsTheShopShowsThem) {
    struct Case {
        int cost, sale, price;
    };
    // Halves go to the even number: 150 less 25% is 112.5 and gives 112, while 75 less 50% is 37.5
    // and gives 38.
    for (const Case& test : {Case{150, 25, 112}, {75, 50, 38}, {80, 0, 80}, {60, 100, 0}}) {
        EXPECT_EQ((Shop::ShopItem{.cost = test.cost, .Sale = test.sale}.Price()), test.price) << test.cost;
    }
    EXPECT_EQ(Shop::Abbreviated(2'500'000), "2.5M");
    EXPECT_EQ(Shop::Abbreviated(1'234), "1.2K");
    EXPECT_EQ(Shop::Abbreviated(999), "999");
    EXPECT_EQ(Shop::Grouped(1'234'567), "1,234,567");
    EXPECT_EQ(Shop::SectionEnd(7), 315);
}

}  // namespace
}  // namespace zt
