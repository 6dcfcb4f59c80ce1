/*
 * Drives a cabin between two floors with coroutines. A trip waits until elevating is false, then
 * Travel shuts the doors, flips up, carries whoever is aboard and opens the other side; a
 * cool-down or a short opening phase ends in BecomeReady. Update closes the elevator for good when
 * its exit is gone, reads the button and draws the displays from phase and secondsLeft. The
 * landings read up, elevating and unavailable to decide when to call or board, and the network
 * entry points set up before they start a trip.
 */
#include "game/session/elevators/ElevatorScript.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "engine/ui/WorldText.h"
#include "game/characters/NullScript.h"
#include "game/characters/TovinScript.h"
#include "game/characters/VudiScript.h"
#include "game/modes/Festoria.h"
#include "game/modes/NullManager.h"
#include "game/multiplayer/ClientSend.h"
#include "game/session/Roles.h"
#include "game/session/RunRules.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/elevators/ElevatorNPCScript.h"
#include "game/session/exits/EntranceScript.h"
#include "game/session/player/AimTarget.h"
#include "game/session/player/Contacts.h"
#include "game/session/player/PlayerScript.h"
#include "game/session/school/SchoolZones.h"

namespace zt {
namespace {

const Registration<ElevatorScript> registration{"ElevatorScript"};

constexpr float kDoorSeconds = 2;
constexpr float kTravelSeconds = 10;
constexpr float kMultiplayerCooldown = 20;
constexpr float kButtonReach = 7;
/// How far below a player's origin a rider's is held.
constexpr float kRiderDrop = 2;
// Where a character is sent when the ride is refused.
constexpr Vec3 kConsolation{-41, 0, 304};

}  // namespace

void ElevatorScript::Describe(Fields& fields) {
    using Self = ElevatorScript;
    fields.Required("entrance", &Self::entrance).Required("floor", &Self::floor);
    fields.Required("DownFloor", &Self::DownFloor).Required("UpFloor", &Self::UpFloor);
    fields.Optional("F2E1", &Self::F2E1)
        .Optional("F2E2", &Self::F2E2)
        .Optional("Open", &Self::Open)
        .Optional("Close", &Self::Close);
    fields.Required("animator", &Self::animator).Required("height", &Self::height);
    fields.Required("buttonRenderer", &Self::buttonRenderer)
        .Required("green", &Self::green)
        .Required("white", &Self::white);
    fields.Required("elevatorText", &Self::elevatorText).Required("outTexts", &Self::outTexts);
    fields.Required("npcSpaces", &Self::npcSpaces).Required("blackS", &Self::blackS);
    fields.Required("ObstacleF1", &Self::ObstacleF1).Required("ObstacleF2", &Self::ObstacleF2);
    fields.State("up", &Self::up).State("elevating", &Self::elevating).State("unavailable", &Self::unavailable);
    fields.Readout("CurrentFloor", &Self::CurrentFloor)
        .Readout("CurrentlyMoving", &Self::CurrentlyMoving)
        .Action("U", &U);
}

void ElevatorScript::Start() {
    if (F2E1) F2E1->SetBool("closed", false);
    if (IsVariant("Speedy")) StartRoutine(CoolDown(35, 90));
}

void ElevatorScript::Update() {
    const bool exitIsGone = entrance->exitTaken || entrance->gc->exitsReached == GameControllerScript::kExitCount - 1;
    // The party needs the elevators to the end.
    const bool closes = exitIsGone && !Festoria::Instance;
    // A cabin that is closing, travelling or opening finishes first, so nobody is shut in halfway.
    // A cool-down does not delay the closing.
    if (closes && !unavailable && (!elevating || phase == Phase::Cooldown)) CloseForGood();
    UpdateButton();
    UpdateDisplays();
}

void ElevatorScript::OnDisable() {
    // PlayerIsOnElv is shared by every cabin, so only the one that holds the player may clear it.
    if (std::exchange(playerIsOn, false)) PlayerIsOnElv = false;
}

void ElevatorScript::U(bool u) {
    for (const Ref<ElevatorScript>& elevator : FindAll<ElevatorScript>()) elevator->unavailable = u;
}

void ElevatorScript::TurnAway(NPC& character) {
    character.wantsElevate = false;
    character.SetTarget(kConsolation);
}

void ElevatorScript::CloseForGood() {
    unavailable = true;
    for (const Ref<NPC>& character : FindAll<NPC>()) {
        if (character->wantsElevate) TurnAway(*character);
    }
    // With the hunter stranded upstairs, somebody else must take over the chase.
    const GameControllerScript& gc = *entrance->gc;
    const Ref<NullManager> againstNull = NullManager::Instance;
    const NPC& hunter = againstNull ? static_cast<const NPC&>(*againstNull->Null) : *gc.tovinScrpt;
    if (!gc.vudi || hunter.GetFloor() == 1) return;
    DestroyImmediate(gc.vudi->Get<DisableOnLoad>());
    // Against NULL the rest of the cast stays switched off, and he with it unless he leaves them.
    if (againstNull) gc.vudi->SetParent({});
    gc.vudi->SetActive(true);
    if (RunsTheSchool()) gc.vudi->Get<VudiScript>()->BecomeInstantAngry();
}

void ElevatorScript::UpdateButton() {
    const bool ready = !elevating && !unavailable;
    buttonRenderer->SetMaterial(ready ? green : white);
    if (!ready || !AimTarget(*buttonRenderer).Pressed(kButtonReach)) return;
    if (IsMultiplayer()) {
        // The press only sends a request here; this branch starts no trip itself.
        ClientSend::SendElevatorEventFromPlayer(up, false);
    } else {
        StartRoutine(elevate(nullptr));
    }
}

void ElevatorScript::UpdateDisplays() const {
    const auto show = [this](std::string_view prefix, const std::string& text, Color color) {
        elevatorText->text = text;
        elevatorText->color = color;
        for (const Ref<WorldText>& display : outTexts) {
            display->text = format("{}{}", prefix, text);
            display->color = color;
        }
    };
    // Rounded up, so 7.5 seconds left reads as 8 and 0 appears only at the very end.
    const std::string seconds = std::to_string(CeilToInt(secondsLeft));
    // Outranks the phase, since an elevator can be closed while its cool-down still runs.
    if (unavailable) return show("Elevator is ", "Unavailable", kRed);
    switch (phase) {
        case Phase::Ready: return show("Elevator is in\n", up ? UpFloor : DownFloor, kYellow);
        case Phase::Closing: return show("Elevator is ", "Closing", kGrey);
        case Phase::Travelling: return show("Elevator Elevating:\n", seconds, kGreen);
        case Phase::Opening: return show("Elevator is ", "Opening", kGrey);
        case Phase::Cooldown: return show("Elevator Cooldown:\n", seconds, kRed);
    }
}

Routine ElevatorScript::elevate(Ref<NPC> rider) {
    co_await Until([this] { return !elevating; });
    // Tested after the wait, because the elevator may have closed meanwhile. The rider was marked
    // as using it before the routine began and has to be released.
    if (unavailable) {
        if (rider) rider->usingElevate = false;
        co_return;
    }
    co_await Travel(rider);
    if (rider) {
        // Travel has flipped up, so it now picks the arrival floor: 0 for the lower space, 1 for
        // the upper. The rider then resumes the walk to savedPosition.
        rider->SetPosition(npcSpaces.at(up)->Position());
        rider->usingElevate = false;
        rider->SetTarget(rider->savedPosition);
    }
    co_await CoolDown(2, 30);
}

// Leaves out the cool-down, so whoever called the cabin can board once the doors have had their
// two seconds.
Routine ElevatorScript::elevateNoCooldown() {
    co_await Until([this] { return !elevating; });
    if (unavailable) co_return;
    co_await Travel(nullptr);
    phase = Phase::Opening;
    co_await Seconds(kDoorSeconds);
    BecomeReady();
}

Routine ElevatorScript::Travel(Ref<NPC> rider) {
    elevating = true;
    phase = Phase::Closing;
    // Both landings stay blocked for the whole trip; only the arrival side is freed at the end.
    ObstacleF1->SetActive(true);
    ObstacleF2->SetActive(true);
    // Must come before the flip, as these are the doors of the floor being left. From here on up
    // means the destination.
    MoveDoors(up, false);
    up = !up;
    // Travel holds rider by value in its coroutine frame, so the reference captured here stays
    // valid through both tweens.
    co_await Tween(kDoorSeconds, [&](float) { Carry(rider); });

    phase = Phase::Travelling;
    for (const Ref<Object>& blackout : blackS) blackout->SetActive(false);
    animator->SetBool("Up", up);
    co_await Tween(kTravelSeconds, [&](float done) {
        // After a quarter of the trip, done is 0.25 and 7.5 seconds remain.
        secondsLeft = kTravelSeconds * (1 - done);
        Carry(rider);
    });

    (up ? ObstacleF2 : ObstacleF1)->SetActive(false);
    MoveDoors(up, true);
    // Fills the shaft on the floor just left: after a trip up, !up is 0, the lower one.
    blackS.at(!up)->SetActive(true);
    buttonRenderer->object.GetInChildren<Sprite>()->flipY = up;
}

Routine ElevatorScript::CoolDown(float shortest, float longest) {
    // Start also runs this without a trip before it, so it has to mark the elevator busy itself.
    // After a trip elevating is still true, which keeps waiting trips from slipping in between.
    elevating = true;
    phase = Phase::Cooldown;
    // Multiplayer takes a fixed length, since random ones would differ from machine to machine.
    const float seconds = IsMultiplayer() ? kMultiplayerCooldown : Random::Float(shortest, longest);
    co_await Tween(seconds, [&](float done) { secondsLeft = seconds * (1 - done); });
    BecomeReady();
}

void ElevatorScript::BecomeReady() {
    elevating = false;
    phase = Phase::Ready;
}

// A rider is pinned to the marker, two units below it. The player only gets its height and can
// still walk about: with the marker at y 12, the rider is at 10 and the player at 12.
void ElevatorScript::Carry(Ref<NPC> rider) const {
    if (rider) rider->object.SetPosition(height->Position() - kUp * kRiderDrop);
    PlayerScript& player = *entrance->gc->player;
    if (playerIsOn) player.SetPosition(WithY(player.Position(), height->Position().y));
}

// A floor without an animator of its own uses the entrance's doors instead.
void ElevatorScript::MoveDoors(bool upper, bool opening) const {
    if (const Ref<Animator> doors = upper ? F2E2 : F2E1) {
        doors->SetBool("closed", !opening);
        doors->Get<AudioSource>()->PlayOneShot(opening ? Open : Close);
    } else if (opening) {
        upper ? entrance->OpenUpElevate() : entrance->OpenDownElevate();
    } else {
        upper ? entrance->CloseUpElevate() : entrance->CloseDownElevate();
    }
}

// Touches nothing but a cool-down, so a moving cabin is never cut short. StopAllRoutines ends
// CoolDown before its last step, so BecomeReady has to be called here or elevating would stay
// true.
void ElevatorScript::CutCooldown() {
    if (phase != Phase::Cooldown || unavailable) return;
    StopAllRoutines();
    BecomeReady();
}

void ElevatorScript::ElevatorGo(bool IsUp) {
    // IsUp is the floor the trip leaves from. Travel flips it, so true sends the cabin down.
    up = IsUp;
    StartRoutine(elevateNoCooldown());
}

void ElevatorScript::MP_StartElevatorFromPlayer(bool IsUp) {
    CutCooldown();
    // Only a cool-down gives way to the player's request; one that arrives during a trip is
    // dropped.
    if (elevating || unavailable) return;
    up = IsUp;
    StartRoutine(elevate(nullptr));
}

void ElevatorScript::MP_StartElevatorFromTovin(bool IsUp) {
    CutCooldown();
    up = IsUp;
    const Ref<TovinScript> tovin = entrance->gc->tovinScrpt;
    // The same flags that Board sets for a local rider, again before the routine starts.
    tovin->wantsElevate = false;
    tovin->usingElevate = true;
    if (PlaysTovin()) EnterToElevatorButton::HasEnteredElevator = true;
    StartRoutine(elevate(tovin));
}

void ElevatorScript::OnTriggerStay(Collider& other) {
    if (IsPlayer(other)) {
        PlayerIsOnElv = playerIsOn = true;
        // The player is in the lower elevator after it closed, with the cabin down and the shared
        // doors shut. The solid collider is moved to the lower space outside and keeps its own
        // height.
        const bool shutIn = floor == 2 && unavailable && !up && entrance->exitTaken && !entrance->isElevatorOpened;
        if (shutIn && !other.IsTrigger())
            other.Get<PlayerScript>()->SetPosition(WithY(npcSpaces[0]->Position(), other.Position().y));
        return;
    }
    const Ref<NPC> character = other.Get<NPC>();
    if (!character || !CurrentlyMoving() || character->usingElevate) return;
    // Someone still waiting to ride is left alone. A played Tovin is put out regardless, as his
    // wish only mirrors the button.
    if (character->wantsElevate && !(character->IsTovin() && PlaysTovin())) return;
    // Puts a bystander out on their own floor. With floor 2, a character on 1 gets index 0 and one
    // on 2 gets index 1; the clamp keeps other floors in range.
    character->SetPosition(npcSpaces.at(std::clamp(character->floor - floor + 1, 0, 1))->Position());
}

void ElevatorScript::OnTriggerExit(Collider& other) {
    if (IsPlayer(other)) PlayerIsOnElv = playerIsOn = false;
}

}  // namespace zt
