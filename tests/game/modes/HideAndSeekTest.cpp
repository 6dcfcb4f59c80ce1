/*
 * Checks the text of the hide-and-seek round clock with a table of times.
 */
#include <gtest/gtest.h>

#include "game/modes/HideAndSeekGame.h"

namespace zt {
namespace {

TEST(HideAndSeek, TheRoundClockRoundsItsSecondsUpAndCarriesAWholeMinute) {
    // 59.01 rounds up to 60 and must read 1:00, never 0:60. Times below zero read 0:00.
    const std::pair<float, const char*> cases[] = {
        {180, "3:00"},  {179.2f, "3:00"}, {61, "1:01"}, {60, "1:00"}, {59.01f, "1:00"},
        {9.5f, "0:10"}, {0.3f, "0:01"},   {0, "0:00"},  {-4, "0:00"},
    };
    for (const auto& [seconds, shown] : cases) EXPECT_EQ(HideAndSeekGame::GetTimerText(seconds), shown) << seconds;
}

}  // namespace
}  // namespace zt
