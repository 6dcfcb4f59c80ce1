/*
 * Sets a clock time for the player to make and shows it as text: CalculateGoal keeps it in the
 * static Goal, one value for every instance, while the free functions work out, format and compare
 * such times.
 */
#include "game/endings/GoalScript.h"

#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/ui/WorldText.h"

namespace zt {
namespace {

const Registration<GoalScript> registration{"GoalScript"};

constexpr int kMark = 5 * 60;
/// Nobody can be asked to make it in less.
constexpr int kGoalMargin = 60;

}  // namespace

void GoalScript::Describe(Fields& fields) {
    fields.Required("Text", &GoalScript::goalText);
}

void GoalScript::CalculateGoal() {
    Goal = FiveMinuteMarkAfter(Time::LocalNow(), kGoalMargin);
    goalText->text = ShortTime(Goal);
}

Time::DateTime FiveMinuteMarkAfter(const Time::DateTime& now, int margin) {
    Time::DateTime hour = now;
    hour.minute = 0;
    hour.second = 0;
    const double from = Time::FromLocal(now) + margin;
    // At 10:04:30 with a margin of 60, from is 10:05:30, so the mark steps over 10:05 to 10:10.
    // Counting in seconds also carries 10:59:30 across the hour, to 11:05.
    double mark = Time::FromLocal(hour);
    while (from > mark) mark += kMark;
    return Time::ToLocal(mark);
}

std::string ShortTime(const Time::DateTime& time) {
    return format("{}:{:02}", time.hour, time.minute);
}

std::string LongTime(const Time::DateTime& time) {
    return format("{}:{:02}:{:02}", time.hour, time.minute, time.second);
}

bool HasReached(const Time::DateTime& now, const Time::DateTime& time) {
    return Time::FromLocal(now) >= Time::FromLocal(time);
}

}  // namespace zt
