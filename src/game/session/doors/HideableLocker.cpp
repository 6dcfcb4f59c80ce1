/*
 * Lets the player climb into a locker, holds them there and lets them out again. `Update` waits
 * for a press, then keeps the player in place until a button is pressed or the time is up. `Hide`
 * and `Unhide` switch the shared `hiding` flags at once and leave the movement to the routines
 * `ClimbIn` and `ClimbOut`. Both routines use one handle, so only one moves the player at a time,
 * while the door shuts on a timer of its own.
 */
#include "game/session/doors/HideableLocker.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "game/Platforms/PlatTools.h"
#include "game/characters/DrDivuro.h"
#include "game/characters/TovinScript.h"
#include "game/core/InputManager.h"
#include "game/session/RunRules.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<HideableLocker> registration{"HideableLocker"};

constexpr float kReach = 10;
constexpr float kClimbSeconds = 1.1f;
constexpr float kOpenSeconds = 1;
constexpr float kNoise = 6.5f;

}  // namespace

void HideableLocker::Describe(Fields& fields) {
    using Self = HideableLocker;
    fields.Required("gc", &Self::gc)
        .Required("lockerFront", &Self::lockerFront)
        .Required("lockerHider", &Self::lockerHider);
    fields.Required("closed", &Self::closed).Required("open", &Self::open).Required("trigger", &Self::trigger);
    fields.Required("meshColliders", &Self::meshColliders).Required("lockerAnim", &Self::lockerAnim);
    fields.Required("lockerAnimTransform", &Self::lockerAnimTransform).Required("myAudio", &Self::myAudio);
    fields.Required("doorOpen", &Self::doorOpen).Required("doorClose", &Self::doorClose);
    fields.Optional("LimitedTime", &Self::LimitedTime).Optional("HidingDuration", &Self::HidingDuration);
    fields.Optional("AllowCharactersSeeInside", &Self::AllowCharactersSeeInside).State("hiding", &Self::hiding);
}

void HideableLocker::Update() {
    if (!hiding) {
        // The player's own flag rules out hiding in two lockers at once. The `climbing` test
        // prevents going back in while `ClimbOut` is still moving them.
        if (!gc->player->hiding && !climbing.IsRunning() && aim.Pressed(kReach, trigger)) Hide();
        return;
    }
    // The countdown below uses unscaled time, so this test is what halts it, along with the
    // buttons, while `TimeRuns` is false.
    if (!TimeRuns()) return;
    HoldPlayer();
    HidingTime -= Time::UnscaledDelta();
    const PlatPlayer& input = PlatTools::GetPlatformPlayer();
    // Without `LimitedTime` the countdown still falls below zero, but only the buttons end the
    // hiding.
    if ((LimitedTime && HidingTime <= 0) || input.GetButtonDown("Jump") || input.GetButtonDown("ShowButton")) Unhide();
}

void HideableLocker::OnDestroy() {
    if (msg) msg->Disappear();
}

void HideableLocker::Hide() {
    hiding = gc->player->hiding = true;
    HidingTime = HidingDuration;
    // Whatever is nearer than the near clip distance is not drawn, and the locker's walls are
    // close to the eye. The old distance is kept for `Unhide` to restore.
    CameraMin = std::exchange(Camera::Main()->nearClip, 0.1f);
    if (LimitedTime) {
        msg = InputManager::DisplayEvent(format("You can only hide for {} seconds.", RoundToInt(HidingDuration)),
                                         HidingDuration);
    }
    climbing = StartRoutine(ClimbIn());
}

void HideableLocker::Unhide() {
    hiding = gc->player->hiding = false;
    if (gc->tovinScrpt && gc->tovinScrpt->IsActiveAndEnabled()) gc->tovinScrpt->Hear(Position(), kNoise);
    AlertDoctor(*gc, Position());
    if (msg) msg->Disappear();
    Camera::Main()->nearClip = CameraMin;
    // Leaving within the first 1.1 seconds cuts `ClimbIn` short. Otherwise its last line could
    // still change the player's collider in the middle of `ClimbOut`.
    climbing.Stop();
    climbing = StartRoutine(ClimbOut());
}

Routine HideableLocker::ClimbIn() {
    OpenDoor();
    lockerAnim->SetTrigger("hide");
    SetSolid(false);
    gc->playerColider->SetEnabled(false);
    // Only the rotation is set here, because `hiding` is already true and `Update` holds the
    // position.
    co_await Tween(kClimbSeconds, [this](float) { gc->player->SetRotation(lockerAnimTransform->Rotation()); });
    // The collider comes back inside only if characters may see in; otherwise it stays off until
    // `ClimbOut` ends.
    gc->playerColider->SetEnabled(AllowCharactersSeeInside);
}

Routine HideableLocker::ClimbOut() {
    OpenDoor();
    lockerAnim->SetTrigger("show");
    gc->playerColider->SetEnabled(false);
    // `hiding` is false by now, so `Update` no longer holds the player and the tween has to.
    co_await Tween(kClimbSeconds, [this](float) { HoldPlayer(); });
    gc->playerColider->SetEnabled(true);
    SetSolid(true);
}

void HideableLocker::OpenDoor() {
    // A running timer means that the door is still open, so it is not heard twice. Entering at 0
    // and leaving at 0.4 seconds gives one opening sound and a door that shuts at 1.4.
    if (!shutting.IsRunning()) myAudio->PlayOneShot(doorOpen);
    lockerHider->SetActive(false);
    lockerFront->SetMaterial(open);
    shutting.Stop();
    shutting = Invoke(kOpenSeconds, [this] { CloseDoor(); });
}

void HideableLocker::CloseDoor() {
    myAudio->PlayOneShot(doorClose);
    lockerHider->SetActive(true);
    lockerFront->SetMaterial(closed);
}

/// A locker that characters cannot see into stays solid, and so hides the player from their sight.
void HideableLocker::SetSolid(bool solid) const {
    if (!AllowCharactersSeeInside) return;
    for (const Ref<Collider>& side : meshColliders) side->SetEnabled(solid);
}

void HideableLocker::HoldPlayer() const {
    // Only x and z follow the anchor; the player keeps their own height.
    gc->player->SetPosition(WithY(lockerAnimTransform->Position(), gc->player->Position().y));
}

}  // namespace zt
