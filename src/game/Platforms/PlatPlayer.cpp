/*
 * Finds a named input through GetAxisScript and combines its device value with what MobileInput
 * holds under the same name: axes are added, buttons joined with or. Binding methods first pass
 * FindForBinding, which checks that this player has been verified, and then hand the input to
 * KeyBinds. The cursor methods convert between window and desktop positions, and clicks are sent
 * as input events.
 */
#include "game/Platforms/PlatPlayer.h"

#include "engine/base/Strings.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "game/Platforms/ConsoleLogger.h"
#include "game/Platforms/GetAxisScript.h"
#include "game/Platforms/KeyBinds.h"
#include "game/Platforms/MobileInput.h"
#include "game/Platforms/PlatTools.h"
#include "game/Platforms/PlatformAxises.h"

namespace zt {
namespace {

constexpr float kTurnDegreesPerSecond = 180;

PlatformAxises* FindOrReport(std::string_view kind, std::string_view name) {
    PlatformAxises* axis = GetAxisScript::FindAxis(name).Pointer();
    if (!axis) ConsoleLogger::LogError(format("The {} {} could not be found.", kind, name));
    return axis;
}

// The name must belong to a known input even for an on-screen press: without one the answer is
// false, whatever MobileInput holds.
bool ReadButton(std::string_view name, bool (PlatformAxises::*device)(), bool (*onScreen)(std::string_view)) {
    PlatformAxises* button = FindOrReport("button", name);
    return button && ((button->*device)() || onScreen(name));
}

void Rebind(PlatformAxises* axis, bool isAlt, const KeyBinds::Bind& bind) {
    if (axis) KeyBinds::Set(*axis, isAlt, bind);
}

void Click(Key button) {
    // The release follows the press at once, so a simulated click leaves no button held.
    for (const bool down : {true, false}) Input::Send(Input::KeyEvent{button, down});
}

}  // namespace

void PlatPlayer::VerifyToken(std::string_view presented) {
    // Without the first test, an empty text would match a token that has not been generated yet.
    verified = !presented.empty() && presented == token;
}

float PlatPlayer::GetAxis(std::string_view name) const {
    const PlatformAxises* axis = FindOrReport("axis", name);
    return axis ? axis->GetValue() + MobileInput::GetMobileInputAxis(name) : 0;
}

float PlatPlayer::GetTurn(std::string_view name) const {
    const PlatformAxises* axis = FindOrReport("axis", name);
    if (!axis) return 0;
    // A key at 1 in a frame of 0.02 seconds turns by 180 * 0.02 = 3.6 degrees. Mouse motion
    // already covers the whole frame, so scaling it by time would make the turn depend on the
    // frame rate. The on-screen value is added as plain degrees.
    const float degreesPerUnit = axis->IsMovedByMouse() ? 1 : kTurnDegreesPerSecond * Time::UnscaledDelta();
    return axis->GetValue() * degreesPerUnit + MobileInput::GetMobileInputAxis(name);
}

bool PlatPlayer::GetButton(std::string_view name) const {
    return ReadButton(name, &PlatformAxises::Pressed, MobileInput::GetMobileInputButton);
}

bool PlatPlayer::GetButtonDown(std::string_view name) const {
    return ReadButton(name, &PlatformAxises::PressedDown, MobileInput::GetMobileButtonDown);
}

bool PlatPlayer::GetButtonUp(std::string_view name) const {
    return ReadButton(name, &PlatformAxises::PressedUp, MobileInput::GetMobileButtonUp);
}

bool PlatPlayer::GetAnyButton() const {
    return Input::AnyHeld() || !Input::Touches().empty() || PlatTools::GetTrigger(ControllerTriggers::Left) ||
           PlatTools::GetTrigger(ControllerTriggers::Right);
}

bool PlatPlayer::GetAnyButtonDown() const {
    const auto hasLanded = [](const Touch& touch) { return touch.phase == TouchPhase::Began; };
    // GetTriggerDown uses up a pull when it answers true, so the order matters: if a key or touch
    // has already answered, the triggers are not asked and their pull is still there for a later
    // call.
    return Input::AnyWentDown() || std::ranges::any_of(Input::Touches(), hasLanded) ||
           PlatTools::GetTriggerDown(ControllerTriggers::Left) || PlatTools::GetTriggerDown(ControllerTriggers::Right);
}

void PlatPlayer::SetKeyBind(std::string_view name, bool alt, Key key) const {
    Rebind(FindForBinding(name), alt, key);
}

void PlatPlayer::SetMouseBind(std::string_view name, bool alt, MouseButton button) const {
    Rebind(FindForBinding(name), alt, button);
}

void PlatPlayer::SetTriggerBind(std::string_view name, ControllerTriggers trigger) const {
    Rebind(FindForBinding(name), false, trigger);
}

void PlatPlayer::SetDPadBind(std::string_view name, ControllerDPad direction) const {
    Rebind(FindForBinding(name), false, direction);
}

void PlatPlayer::SetStickBind(std::string_view name, ControllerSticks stick) const {
    Rebind(FindForBinding(name), false, stick);
}

void PlatPlayer::ResetKeyBind(std::string_view name) const {
    if (PlatformAxises* axis = FindForBinding(name)) KeyBinds::Reset(*axis);
}

std::string PlatPlayer::GetKeyName(std::string_view name, bool isAlt) const {
    const PlatformAxises* axis = FindForBinding(name);
    return axis ? axis->DisplayName(isAlt) : "None";
}

Vec2 PlatPlayer::GetGlobalCursorPosition(bool windowsView) const {
    return windowsView ? Cursor::DesktopPosition() : Input::MousePosition();
}

Vec2 PlatPlayer::LocalToGlobal(Vec2 local) const {
    // Local y grows upwards and desktop y downwards, hence the minus. With the mouse at (100, 50)
    // in the window and (500, 300) on the desktop, local (110, 70) is (10, 20) from the cursor and
    // becomes (510, 280).
    const Vec2 fromCursor = local - glm::trunc(Input::MousePosition());
    return glm::trunc(Cursor::DesktopPosition()) + Vec2(fromCursor.x, -fromCursor.y);
}

void PlatPlayer::SetGlobalCursorPosition(Vec2 global) const {
    Cursor::WarpOnDesktop(global);
}

void PlatPlayer::SetLocalCursorPosition(Vec2 local) const {
    SetGlobalCursorPosition(LocalToGlobal(local));
}

void PlatPlayer::MouseLeftClick() const {
    Click(Key::Mouse0);
}

void PlatPlayer::MouseMiddleClick() const {
    Click(Key::Mouse2);
}

void PlatPlayer::MouseRightClick() const {
    Click(Key::Mouse1);
}

PlatformAxises* PlatPlayer::FindForBinding(std::string_view name) const {
    // Only VerifyToken sets this, so a player that was merely constructed is reported here.
    // Reading axes and buttons does not need it; binding and GetKeyName do.
    if (!verified) {
        ConsoleLogger::RunException(
            "You are using the 'new' method on the class PlatPlayer. This is not allowed. "
            "Consider using PlatTools.GetPlatformPlayer.");
    }
    return FindOrReport("axis", name);
}

}  // namespace zt
