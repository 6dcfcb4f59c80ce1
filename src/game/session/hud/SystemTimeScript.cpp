#include "game/session/hud/SystemTimeScript.h"

#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "game/core/InputManager.h"
#include "game/core/Settings.h"
#include "game/frontend/SceneFlow.h"
#include "game/session/controller/GameControllerScript.h"

namespace zt {

const Registration<SystemTimeScript> registration{"SystemTimeScript"};

void SystemTimeScript::Describe(Fields& fields) {
    fields.Required("timeText", &SystemTimeScript::timeText).Required("gc", &SystemTimeScript::gc);
}

void SystemTimeScript::Update() {
    std::vector<std::string> lines;
    if (Settings::GetString("TimeHud", "true") == "true") {
        const Time::DateTime now = Time::LocalNow();
        lines.push_back(format("{}:{:02}:{:02}", now.hour, now.minute, now.second));
    }
    if (Settings::GetBool("Debug", false)) {
        lines.push_back(format("<size=7><color=grey>{}</color></size>", InputManager::Stats));
    }
    timeText->text = Join(lines, "\n");
    gc->ColorHudText(*timeText);
    if (IsThreeOClock()) timeText->color = kRed;
}

}  // namespace zt
