/*
 * Runs the map panel and the camera that feeds it. MinimapScript opens and closes the panel with
 * routines, one at a time, and switches the camera on and off with it. AdvancedMap then places the
 * camera each frame: above the player, or by the player's input while time is stopped. Both listen
 * to the OpenMap button, so the press that closes the panel also ends a flight. With the
 * 1.4Shaders setting on, the first sends the camera far away and the second does not bring it back
 * unless it is flown.
 */
#include "game/session/hud/MinimapScript.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Platforms/PlatTools.h"
#include "game/core/EventMessage.h"
#include "game/core/GameOptimizer.h"
#include "game/core/InputManager.h"
#include "game/core/Settings.h"
#include "game/modes/NullManager.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/session/Roles.h"
#include "game/session/RunRules.h"

namespace zt {
namespace {

const Registration<MinimapScript> minimap{"MinimapScript"};
const Registration<AdvancedMap> advancedMap{"AdvancedMap"};

constexpr float kCameraHeight = 70;
constexpr Vec3 kNowhere{-999, 7.6f, 999};

bool WasPressed(std::string_view button) {
    return PlatTools::GetPlatformPlayer().GetButtonDown(button);
}

}  // namespace

void MinimapScript::Describe(Fields& fields) {
    using Self = MinimapScript;
    fields.Required("miniAnim", &Self::miniAnim)
        .Required("MinimapCamera", &Self::MinimapCamera)
        .Required("view", &Self::view);
    fields.State("minimapShown", &Self::minimapShown);
}

void MinimapScript::Update() {
    // A press during the opening or closing animation is dropped, so the two routines never
    // overlap.
    if (!WasPressed("OpenMap") || showing.IsRunning() || !TimeRuns() || PlaysTovin()) return;
    // Paused movement blocks opening the map but not closing it.
    if (Settings::GetString("CurrentMode", "") == kHideAndSeekMode || (IsMovementPaused() && !minimapShown)) return;
    showing = StartRoutine(minimapShown ? Close() : Open());
}

Routine MinimapScript::Open() {
    miniAnim->object.SetActive(true);
    miniAnim->SetTrigger("open");
    view->image = MinimapCamera->Target();
    // The camera is on before the wait, so the panel already has a picture while it opens.
    MinimapCamera->SetEnabled(true);
    co_await Seconds(0.75f);
    minimapShown = true;
    // The exchange comes last, so EventAlert is spent only when the other conditions hold and the
    // notice is really shown.
    if (NullManager::Instance && !Settings::GetBool("Optimize", GameOptimizer::OptimizationDefault()) &&
        !std::exchange(EventAlert, true)) {
        WarnOfMissingFloors();
    }
    if (!Settings::GetBool("1.4Shaders", false)) co_return;
    // Done at every opening, while the notice below appears only if neither notice has been shown
    // before.
    MinimapCamera->object.SetPosition(kNowhere);
    if (std::exchange(EventAlert, true)) co_return;
    InputManager::DisplayEvent(
        "V1.4 Shaders have broken your minimap. If you want to continue using it, you'll have to disable the shaders.",
        kRed, 10, &EventMessage::Disappear);
}

/// Against NULL every wall of the school pulses, so the map leaves out what the player's floor hides of the others.
void MinimapScript::WarnOfMissingFloors() {
    constexpr float kNoticeSeconds = 5;
    MinimapCamera->occlusionCulling = true;
    // The button may be pressed long after this routine has ended, so the callback keeps its own
    // reference and tests it before use.
    const Ref<Camera> camera = MinimapCamera;
    InputManager::DisplayEvent(
        "You may see missing floors on your minimap to ensure better performance.", kNoticeSeconds,
        [camera](EventMessage& notice) {
            if (camera) camera->occlusionCulling = false;
            notice.Disappear();
            InputManager::DisplayEvent("WARNING: You'll receive heavy lag spikes while using your minimap.", kRed,
                                       kNoticeSeconds, &EventMessage::Disappear);
        },
        "Show Them Anyway");
}

Routine MinimapScript::Close() {
    minimapShown = false;
    miniAnim->SetTrigger("close");
    // The panel and its camera stay on until the closing animation has had its time.
    co_await Seconds(0.82f);
    miniAnim->object.SetActive(false);
    MinimapCamera->SetEnabled(false);
}

void AdvancedMap::Describe(Fields& fields) {
    using Self = AdvancedMap;
    fields.Required("miniCamera", &Self::miniCamera).Required("m", &Self::m).Required("text", &Self::text);
    fields.State("advancedOn", &Self::advancedOn).Action("MapPressed", &Self::MapPressed);
}

void AdvancedMap::MapPressed() {
    if (InputManager::usingTouch()) Toggle();
}

/// A player who is held still by something else, such as the chat, cannot take off.
void AdvancedMap::Toggle() {
    // Flying pauses movement itself in multiplayer, so turning it off must not depend on that
    // pause.
    if (advancedOn || !IsMovementPaused()) SetFlying(!advancedOn);
}

void AdvancedMap::SetFlying(bool flying) {
    // PauseMovement is written only on a real change. SetFlying(false) also comes from each
    // OpenMap press and from OnDisable, and would otherwise lift a pause that something else had
    // set.
    if (std::exchange(advancedOn, flying) != flying && IsMultiplayer())
        MultiplayerManager::instance->PauseMovement = flying;
}

void AdvancedMap::Update() {
    if (WasPressed("OpenMap")) SetFlying(false);
    if (WasPressed("AdvancedMap")) Toggle();
    m->SetActive(advancedOn);
    const std::string control =
        InputManager::usingTouch() ? "the map" : PlatTools::GetPlatformPlayer().GetKeyName("AdvancedMap");
    if (advancedOn) {
        text->text = format("You can now move. Press {} to turn off advanced mode.", control);
        SetTimeStopped(true);
        return Fly();
    }
    text->text = format("Press {} to turn on advanced mode.", control);
    // The old shaders broke the map: its camera stays where the minimap sent it, far from the school.
    if (Settings::GetBool("1.4Shaders", false)) return;
    const Object& eye = Camera::Main()->object;
    miniCamera->SetPosition(eye.Position() + kUp * kCameraHeight);
    // A pitch of 90 looks straight down, and the negated yaw turns the map with the player: facing
    // 30 degrees gives a roll of -30.
    miniCamera->SetEulerAngles({90, 0, -eye.EulerAngles().y});
}

void AdvancedMap::Fly() const {
    constexpr float kSpeed = 45, kRunningSpeed = 150;  // units a real second
    // The camera looks down, so its own forward would change its height; the level child gives
    // directions along the floor.
    const Object& level = miniCamera->Child(0);
    const Vec3 direction = level.Forward() * InputManager::Forward(false) + level.Right() * InputManager::Strafe(false);
    const float speed = PlatTools::GetPlatformPlayer().GetButton("Run") ? kRunningSpeed : kSpeed;
    // Time is stopped during flight, so the real delta is needed. A frame of 0.02 seconds moves
    // 0.9 units, or 3 when running.
    miniCamera->Translate(direction * (speed * Time::UnscaledDelta()));
    miniCamera->Rotate({0, 0, -0.8f * InputManager::TurnX(false) * Settings::GetFloat("TurnSensitivity", 1)});
}

}  // namespace zt
