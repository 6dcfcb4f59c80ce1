/*
 * Answers from the stored settings, the active scene and the time scale; a pause is simply a scale
 * of zero.
 */
#include "game/session/RunRules.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "game/core/InputManager.h"
#include "game/core/Settings.h"
#include "game/session/Roles.h"

namespace zt {

bool IsVariant(std::string_view modeType) {
    // A setting that was never stored counts as "Normal".
    return Settings::GetString("ModeType", "Normal") == modeType;
}

bool InSchool() {
    return Scenes::ActiveName() == InputManager::IsSchoolScene();
}

bool TimeRuns() {
    return Time::Scale() != 0;
}

float TimeSpeed() {
    return Settings::GetFloat("TimeSpeed", 1);
}

void SetTimeStopped(bool stopped) {
    if (!IsMultiplayer()) Time::SetScale(stopped ? 0 : TimeSpeed());
}

}  // namespace zt
