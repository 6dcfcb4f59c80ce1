/*
 * Opens a locker for three seconds when the player presses on it. `Update` first runs the closing
 * countdown, then handles the press: it alerts Tovin or uses up a silent opening, marks the player
 * as guilty and calls `OpenDoor`. `SetOpen` keeps the flag, the barrier and the front's look in
 * step.
 */
#include "game/session/doors/OpenLockerScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "game/characters/TovinScript.h"
#include "game/core/CaptionExtensions.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<OpenLockerScript> registration{"OpenLockerScript"};

constexpr float kReach = 10;
constexpr float kOpenSeconds = 3;
constexpr int kOiledOpens = 4;

}  // namespace

void OpenLockerScript::Describe(Fields& fields) {
    using Self = OpenLockerScript;
    fields.Required("gc", &Self::gc).Required("lockerFront", &Self::lockerFront);
    fields.Required("closed", &Self::closed).Required("open", &Self::open);
    fields.Required("invisibleBarrier", &Self::invisibleBarrier).Required("trigger", &Self::trigger);
    fields.Required("myAudio", &Self::myAudio).Required("doorOpen", &Self::doorOpen);
    fields.State("bDoorOpen", &Self::bDoorOpen).State("silentOpens", &Self::silentOpens);
    fields.Action("OpenDoor", &Self::OpenDoor).Action("Silence", &Self::Silence);
}

void OpenLockerScript::Update() {
    if (openTime > 0) openTime -= Time::Delta();
    if (bDoorOpen && openTime <= 0) SetOpen(false);

    if (!aim.Pressed(kReach, trigger)) return;
    if (silentOpens > 0) {
        --silentOpens;
    } else {
        AlertTovin(*gc, Position(), kFaintNoise);
    }
    // The guilt does not depend on the noise, so a silenced locker still breaks the rules.
    gc->player->ResetGuilt("lockers", 1);
    OpenDoor();
}

void OpenLockerScript::OpenDoor() {
    // Must be decided before `SetOpen` sets `bDoorOpen`, or the sound would never play. An open
    // locker stays quiet.
    if (silentOpens <= 0 && !bDoorOpen) PlayOneShotWC(*myAudio, doorOpen);
    SetOpen(true);
    // Restarted by every call: a press 2 seconds after the first keeps the locker open until
    // second 5.
    openTime = kOpenSeconds;
}

void OpenLockerScript::Silence() {
    silentOpens = kOiledOpens;
}

void OpenLockerScript::SetOpen(bool value) {
    bDoorOpen = value;
    invisibleBarrier->SetEnabled(!value);
    lockerFront->SetMaterial(value ? open : closed);
}

}  // namespace zt
