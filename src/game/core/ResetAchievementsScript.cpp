/*
 * Takes the achievements back as soon as the button is clicked, then shows `loadStatus` for 8.2
 * seconds before hiding it and the screen. The wait is only for show: the removal does not depend
 * on it.
 */
#include "game/core/ResetAchievementsScript.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "game/core/AchievementManager.h"
#include "game/core/Settings.h"

namespace zt {
namespace {

const Registration<ResetAchievementsScript> registration{"ResetAchievementsScript"};

constexpr float kDelay = 8.2f;

}  // namespace

void ResetAchievementsScript::Describe(Fields& fields) {
    fields.Required("screen", &ResetAchievementsScript::screen)
        .Required("loadStatus", &ResetAchievementsScript::loadStatus);
}

void ResetAchievementsScript::Start() {
    Get<Button>()->onClick.AddListener(*this, [this] { Reset(); });
}

void ResetAchievementsScript::Reset() {
    Settings::SetString("threeamAchieve", "NotEarned");
    // Counts through the enum by index, which needs its values to run from 0 without gaps.
    for (size_t index = 0; index < EnumNames(Achievements{}).size(); ++index) {
        AchievementManager::RemoveEarned(static_cast<Achievements>(index));
    }
    loadStatus->SetActive(true);
    // A second click during the wait starts it anew, so the earlier timer cannot hide the screen
    // too soon.
    delay.Stop();
    delay = Invoke(kDelay, [this] {
        screen->SetActive(false);
        loadStatus->SetActive(false);
    });
}

}  // namespace zt
