#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Time.h"

namespace zt {

class WorldText;

/// The time of the wedding, on the first whole five minutes that the player can still make.
class GoalScript : public Component {
public:
    static inline Time::DateTime Goal;
    Ref<WorldText> goalText;  ///< its own

    /// Called again whenever the player misses it.
    void CalculateGoal();

    static void Describe(Fields& fields);
    void Start() override { CalculateGoal(); }
};

/// Counts on from the start of the hour of `now` in steps of five minutes, to the first mark more than `margin`
/// seconds ahead of it.
Time::DateTime FiveMinuteMarkAfter(const Time::DateTime& now, int margin);
/// "10:05".
std::string ShortTime(const Time::DateTime& time);
/// "10:05:30".
std::string LongTime(const Time::DateTime& time);
bool HasReached(const Time::DateTime& now, const Time::DateTime& time);

}  // namespace zt
