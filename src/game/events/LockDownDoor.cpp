/*
 * Each door turns requests into a chain of Move routines that wait for one another, so a door
 * never reverses midway. Apart from the moves, Update switches the obstacle by the door's height
 * and counts the damage done by `guy`. LockDownDoorMain gathers the doors in Awake and runs two
 * timed sequences over them: the test shuts them all, while the malfunction cuts the power, adds
 * fog and shuts a few. Both wait in Last, which watches the shared `end` flag, and both finish by
 * opening the doors.
 */
#include "game/events/LockDownDoor.h"

#include "engine/base/Random.h"
#include "engine/render/Atmosphere.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/core/CaptionExtensions.h"
#include "game/core/CaptionsManager.h"
#include "game/core/InputManager.h"
#include "game/events/FogScript.h"
#include "game/events/RandomEvent.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/hud/HudScreenTextScript.h"
#include "game/session/hud/TovinTV.h"

namespace zt {
namespace {

const Registration<LockDownDoor> doorRegistration{"LockDownDoor"};
const Registration<LockDownDoorMain> mainRegistration{"LockDownDoorMain"};

// Of the door's middle, above its floor.
constexpr float kOpenHeight = 14.5f;
// The drop from 14.5 to 5 is 9.5 units, so the passage is blocked after the first 4.
constexpr float kBlockingHeight = 10.5f;
constexpr float kClosedHeight = 5;

// Covers the 9.5 units in under 0.002 seconds, so in practice a single frame's step reaches the
// goal.
constexpr float kInstantSpeed = 5030;
constexpr float kBreakingRange = 50;
constexpr float kDamagePerSecond = 4;

/// The doors rise after a test once this one has come to rest.
constexpr int kLeadDoor = 6;
constexpr int kDoorsShutByMalfunction = 3;
constexpr float kBlackoutFogDensity = 0.008f;
constexpr float kTipSeconds = 5;

// A full move takes about 10.6 seconds at 0.9 and about 2.4 at 4. Each request draws anew, so the
// doors do not move in step.
float DrawSpeed() {
    return Random::Float(0.9f, 4);
}

}  // namespace

void LockDownDoor::Describe(Fields& fields) {
    using Self = LockDownDoor;
    fields.Required("obstacle", &Self::obstacle).Required("audioDevice", &Self::audioDevice);
    fields.Required("door_loop", &Self::door_loop).Required("door_shut", &Self::door_shut);
    fields.Optional("guy", &Self::guy).Optional("strength", &Self::strength);
    fields.State("opened", &Self::opened).State("closed", &Self::closed).State("broken", &Self::broken);
}

void LockDownDoor::Open() {
    Request(true, DrawSpeed());
}

void LockDownDoor::Close() {
    Request(false, DrawSpeed());
}

void LockDownDoor::InstantOpen() {
    Request(true, kInstantSpeed);
}

void LockDownDoor::InstantShut() {
    Request(false, kInstantSpeed);
}

void LockDownDoor::Request(bool open, float speed) {
    // Compares with the last request, not with the door's position. A repeated wish is dropped
    // even while the door still moves: InstantOpen after Open does not hurry the slow rise. The
    // old handle goes into the new routine as the move to wait for.
    if (std::exchange(wantedOpen, open) != open) lastMove = StartRoutine(Move(lastMove, open, speed));
}

Routine LockDownDoor::Move(RoutineHandle earlier, bool open, float speed) {
    co_await earlier.Finished();
    opened = closed = false;
    busy = true;
    audioDevice->PlayClip(door_loop);
    const Vec3 goal = WithY(object.LocalPosition(), open ? kOpenHeight : kClosedHeight);
    // The exact comparison can end the loop because MoveTowards lands on the goal instead of
    // overshooting it.
    while (object.LocalPosition() != goal) {
        co_await NextFrame();
        object.SetLocalPosition(MoveTowards(object.LocalPosition(), goal, speed * Time::Delta()));
    }
    audioDevice->Stop();
    if (!open) PlayOneShotWC(*audioDevice, door_shut);
    (open ? opened : closed) = true;
    busy = false;
}

void LockDownDoor::Update() {
    UpdateDamage();
    // Once broken, the door drops its obstacle at any height.
    obstacle->SetActive(!broken && object.LocalPosition().y < kBlockingHeight);
}

void LockDownDoor::UpdateDamage() {
    // At the default strength of 10, 4 points a second break the door after 2.5 seconds in range.
    // Shorter visits add up, since the damage is cleared only when a broken door finds `guy` gone
    // or inactive.
    if (!guy || !guy->IsActive()) {
        if (std::exchange(broken, false)) damage = 0;
    } else if (!broken && Distance(guy->Position(), Position()) <= kBreakingRange) {
        damage += kDamagePerSecond * Time::Delta();
        broken = damage >= strength;
        if (broken) PlayOneShotWC(*audioDevice, door_shut);
    }
}

void LockDownDoorMain::Describe(Fields& fields) {
    using Self = LockDownDoorMain;
    fields.Required("events", &Self::events).Required("ElevatorMusics", &Self::ElevatorMusics);
    fields.State("systemShutdown", &Self::systemShutdown).Readout("OpenDoors", &Self::OpenDoors);
}

void LockDownDoorMain::Awake() {
    doors = object.GetAllInChildren<LockDownDoor>();
}

int LockDownDoorMain::OpenDoors() const {
    return static_cast<int>(std::ranges::count_if(doors, &LockDownDoor::opened));
}

void LockDownDoorMain::lockDownDoorAll(bool open) const {
    for (const Ref<LockDownDoor>& door : doors) open ? door->Open() : door->Close();
}

void LockDownDoorMain::lockDownDoorInstantAll(bool open) const {
    for (const Ref<LockDownDoor>& door : doors) open ? door->InstantOpen() : door->InstantShut();
}

// Only doors at rest at the top qualify, as `opened` is false during a move. Each pick leaves the
// list, so no door is drawn twice; with two open doors, two shut and the loop ends.
void LockDownDoorMain::lockDownDoorShutRandom() const {
    Refs<LockDownDoor> candidates = doors;
    std::erase_if(candidates, [](const Ref<LockDownDoor>& door) { return !door->opened; });
    for (int shut = 0; shut < kDoorsShutByMalfunction && !candidates.empty(); ++shut) {
        const Ref<LockDownDoor> door = Random::Pick(candidates);
        door->InstantShut();
        std::erase(candidates, door);
    }
}

void LockDownDoorMain::TestCodeRed(float t) {
    StartRoutine(RunTest(t));
}

void LockDownDoorMain::RealCodeRed(float t) {
    StartRoutine(RunMalfunction(t));
}

Routine LockDownDoorMain::Last(float seconds) {
    // StopEventNOW raises `end` for any running event, not just a lockdown, so a leftover value
    // would cut this wait short at once.
    end = false;
    while (!end && Time::CountDown(seconds)) co_await NextFrame();
    end = false;
}

Routine LockDownDoorMain::RunTest(float seconds) {
    lockDownDoorAll(false);
    co_await Last(seconds);
    co_await Until([this] { return !doors.at(kLeadDoor)->busy; });
    lockDownDoorAll(true);
}

Routine LockDownDoorMain::RunMalfunction(float seconds) {
    // The handle lets the end of the malfunction cancel a blackout that has not begun, which would
    // otherwise cut the power after it was restored.
    const RoutineHandle blackout = StartRoutine(BlackOut());
    co_await Last(seconds);
    // It may still be waiting for the announcement to end.
    blackout.Stop();
    if (!events->gameController->finaleMode) events->gameController->SetTextBlack();
    SetPower(true);
    ClearFog();
    // Doors that were not shut ignore this, because their last request was already to open.
    lockDownDoorAll(true);
}

Routine LockDownDoorMain::BlackOut() {
    const Ref<GameControllerScript> gc = events->gameController;
    const bool isAnnounced = gc->TV && gc->TV->IsActiveAndEnabled();
    if (isAnnounced) co_await Until([gc] { return !gc->TV->IsBroadcasting; });

    if (const auto captions = CaptionExtensions::CM()) captions->DestroyAllCaptions(false);
    PlayOneShotWC(*gc->audioDevice, gc->aud_Outage);
    events->StartRoutine(events->BoardScreen_LockdownTimer());
    gc->SetTextWhite();
    SetPower(false);
    SetFog(kBlack, kBlackoutFogDensity);
    lockDownDoorShutRandom();

    // Without the set, the event's own text is on the screen first.
    if (!isAnnounced) co_await Seconds(kTipSeconds);
    ShowNotice(kTipSeconds, format("Tip:\nPress {} to toggle the flashlight.",
                                   InputManager::usingTouch() ? "the Flashlight Button" : "F"));
}

void LockDownDoorMain::SetPower(bool on) {
    systemShutdown = !on;
    Atmosphere::Current().ambient = on ? kWhite : kBlack;
    for (const Ref<AudioSource>& music : ElevatorMusics) music->SetEnabled(on);
}

}  // namespace zt
