/*
 * Counts down to a moment kept in the settings under "_DailyTime". Start reads it, Update turns
 * the time left into the button's state, the fill and the label, and ClaimReward moves it a day
 * ahead.
 */
#include "game/core/DailyReward.h"

#include <charconv>

#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Settings.h"

namespace zt {
namespace {

const Registration<DailyReward> registration{"DailyReward"};

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

}  // namespace

void DailyReward::Describe(Fields& fields) {
    fields.Required("timeLabel", &DailyReward::timeLabel).Required("timerButton", &DailyReward::timerButton);
    fields.Required("TheImage", &DailyReward::TheImage);
    fields.Action("ClaimReward", &DailyReward::ClaimReward);
}

void DailyReward::Start() {
    // A text that is no number leaves the reward ready.
    const std::string stored = Settings::GetString("_DailyTime", "");
    std::from_chars(stored.data(), stored.data() + stored.size(), NextDateTime);
}

void DailyReward::Update() {
    const double remaining = NextDateTime - Time::UnixNow();
    const bool counting = remaining > 0;
    // Capped at 86399, so a day or more reads 23:59:59. With 3725 seconds left the label says
    // 1:02:05.
    const int seconds = counting ? static_cast<int>(std::min<double>(remaining, kDay - 1)) : 0;
    timerButton->interactable = !counting;
    TheImage->fillAmount = static_cast<float>(seconds) / kDay;
    timeLabel->text =
        counting ? format("Ready in\n{}:{:02}:{:02}", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute)
                 : "GET DAILY MYSTERY DOOR!";
}

void DailyReward::ClaimReward() {
    NextDateTime = Time::UnixNow() + kDay;
    // Stored as whole seconds since 1970, so the wait goes on after a restart.
    Settings::SetString("_DailyTime", std::to_string(static_cast<int64_t>(NextDateTime)));
    timerButton->interactable = false;
}

}  // namespace zt
