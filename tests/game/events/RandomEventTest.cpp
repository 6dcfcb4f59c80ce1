/*
 * Checks the minutes and seconds text made from a float count of seconds.
 */
#include <gtest/gtest.h>

#include "game/events/RandomEvent.h"

namespace zt {
namespace {

TEST(StatusBoard, TimeIsRoundedDownAndNeverNegative) {
    // 125.7 loses its fraction, giving 02:05; 3600 stays 60 minutes.
    const std::pair<float, std::string_view> cases[] = {
        {-0.01f, "00:00"}, {59.99f, "00:59"}, {125.7f, "02:05"}, {3600, "60:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(RandomEvent::GetTimerText(seconds), text);
}

}  // namespace
}  // namespace zt
