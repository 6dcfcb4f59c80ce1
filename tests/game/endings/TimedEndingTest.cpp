/*
 * Checks in one table which five-minute mark is picked for a given time and a margin in seconds,
 * across the turn of an hour and of a day.
 */
#include <gtest/gtest.h>

#include "game/endings/GoalScript.h"

namespace zt {
namespace {

TEST(WeddingTime, IsTheFirstFiveMinuteMarkThatLeavesTheMargin) {
    constexpr int kGoalMargin = 60;
    constexpr int kPageMargin = 120;
    struct Case {
        Time::DateTime now;
        int margin;
        std::string expected;
    };
    // The mark must lie at least the margin ahead: from 10:04:00 with 60 s, 10:05 is just far
    // enough, while a second later the goal moves on to 10:10.
    const std::vector<Case> cases{
        {{2026, 1, 5, 10, 3, 30}, kGoalMargin, "10:05"}, {{2026, 1, 5, 10, 3, 30}, kPageMargin, "10:10"},
        {{2026, 1, 5, 10, 4, 0}, kGoalMargin, "10:05"},  {{2026, 1, 5, 10, 4, 1}, kGoalMargin, "10:10"},
        {{2026, 1, 5, 10, 0, 0}, kGoalMargin, "10:05"},  {{2026, 1, 5, 10, 59, 30}, kGoalMargin, "11:05"},
        {{2026, 1, 5, 23, 58, 30}, kPageMargin, "0:05"},
    };
    for (const auto& [now, margin, expected] : cases) {
        const Time::DateTime goal = FiveMinuteMarkAfter(now, margin);
        EXPECT_EQ(ShortTime(goal), expected) << LongTime(now) << " with " << margin << " s";
        EXPECT_EQ(goal.second, 0);
        EXPECT_TRUE(HasReached(goal, now));
        EXPECT_FALSE(HasReached(now, goal));
    }
}

}  // namespace
}  // namespace zt
