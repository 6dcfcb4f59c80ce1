#include "game/modes/camp/TripScreens.h"

#include "engine/input/Gamepads.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "game/core/CollectedItems.h"
#include "game/core/ConsoleTraceInGame.h"
#include "game/core/InputManager.h"
#include "game/core/console.h"
#include "game/session/Item.h"

namespace zt::TripScreens {
namespace {

constexpr float kUnsentPopupSeconds = 10;

bool OnTap() {
    return std::ranges::any_of(Input::Touches(), [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
}

}  // namespace

void PayPrize(int itemId, Image& picture) {
    AddCollectedItem(itemId);
    picture.image = PictureOf(static_cast<Item>(itemId));
    picture.object.SetActive(true);
}

void ReportUnsentScores(const std::string& scores) {
    console::error(
        "There was no account instance available to sync scores. If you care about your stats, please "
        "screenshot and send this to Oskaro:\n" +
        scores);
    InputManager::DisplayEvent(
        "Uh oh! Your scores couldn't be submitted. If your scores value enough, open your logs.", kRed,
        kUnsentPopupSeconds,
        [](EventMessage& popup) {
            popup.Disappear();
            if (ConsoleTraceInGame::instance) ConsoleTraceInGame::instance->Show(true);
        },
        "Open Logs");
}

std::string Now() {
    const Time::DateTime now = Time::LocalNow();
    return format("{}-{:02}-{:02} {:02}:{:02}:{:02}", now.year, now.month, now.day, now.hour, now.minute, now.second);
}

std::string ExitHint() {
    if (InputManager::isUsingController()) return "Press B to exit";
    return Input::IsTouchInUse() ? "Tap to exit" : "Press Q to exit";
}

bool WantsToLeave() {
    return Input::WentDown(Key::Q) || Input::WentDown(Key::Escape) || Input::WentDown(KeyOf(PadButton::B)) || OnTap();
}

}  // namespace zt::TripScreens
