/*
 * Writes the local time on the clock each frame and, when the goal is reached, either starts the
 * cutscene or has a new goal worked out, depending on whether the door was ever seen open.
 */
#include "game/endings/TimeScript.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/ui/WorldText.h"
#include "game/core/console.h"
#include "game/endings/Cinematic.h"
#include "game/endings/GoalScript.h"
#include "game/session/doors/SwingingDoor.h"

namespace zt {

const Registration<TimeScript> registration{"TimeScript"};

void TimeScript::Describe(Fields& fields) {
    using Self = TimeScript;
    fields.Required("Text", &Self::clockText).Required("CinematicSystem", &Self::CinematicSystem);
    fields.Required("Goal", &Self::Goal).Required("SwingingDoor", &Self::SwingingDoor);
    fields.State("HasOpened", &Self::HasOpened);
}

void TimeScript::Update() {
    // Checked before the pause test, so an opening counts even at time scale 0. It is never set
    // back here, so the door may close again.
    if (SwingingDoor->outside->GetMaterial() == SwingingDoor->open) HasOpened = true;
    if (Time::Scale() == 0) return;
    const Time::DateTime now = Time::LocalNow();
    clockText->text = LongTime(now);
    if (!HasReached(now, GoalScript::Goal)) return;
    if (HasOpened) {
        CinematicSystem->object.SetActive(true);
    } else {
        // Unless this moves GoalScript::Goal past the present time, the same branch runs again
        // next frame.
        Goal->CalculateGoal();
        console::log("Updating time since the player missed the time slot.");
    }
}

}  // namespace zt
