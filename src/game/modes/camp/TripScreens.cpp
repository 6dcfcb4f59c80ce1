/*
 * Pays prizes, words the exit hint and reads the exit input for the win screens, so that they all
 * behave alike on keyboard, pad and touch.
 */
#include "game/modes/camp/TripScreens.h"

#include "engine/input/Cursor.h"
#include "engine/input/Gamepads.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/CollectedItems.h"
#include "game/core/InputManager.h"
#include "game/input/CursorControllerScript.h"
#include "game/session/Item.h"

namespace zt::TripScreens {
namespace {

// Counts only a touch that starts in this frame; a finger already resting on the screen does not
// leave it.
bool OnTap() {
    return std::ranges::any_of(Input::Touches(), [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
}

}  // namespace

void PayPrize(int itemId, Image& picture) {
    AddCollectedItem(itemId);
    // The same number is both the id that is collected and the Item whose picture is shown.
    picture.image = PictureOf(static_cast<Item>(itemId));
    picture.object.SetActive(true);
}

std::string ExitHint() {
    if (InputManager::isUsingController()) return "Press B to exit";
    return Input::IsTouchInUse() ? "Tap to exit" : "Press Q to exit";
}

void EveryFrame(Text& exitText) {
    exitText.text = ExitHint();
    if (Cursor::IsCaptured()) CursorControllerScript::UnlockCursor();
}

bool WantsToLeave() {
    return Input::WentDown(Key::Q) || Input::WentDown(Key::Escape) || Input::WentDown(KeyOf(PadButton::B)) || OnTap();
}

}  // namespace zt::TripScreens
