/*
 * Queues characters at one landing of an elevator and gets the cabin to them. Trigger contacts
 * fill the line, Update prunes it and boards the first character if the cabin is here and idle,
 * and LateUpdate calls the cabin from the other floor. The prompt works through static flags: the
 * landing sets InTrigger, the prompt copies the "Use" button into IsUSINGELEVATE, and
 * FollowPlayedTovin turns that into wantsElevate.
 */
#include "game/session/elevators/ElevatorNPCScript.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "game/Platforms/PlatTools.h"
#include "game/characters/TovinScript.h"
#include "game/core/InputManager.h"
#include "game/multiplayer/ClientSend.h"
#include "game/session/Floors.h"
#include "game/session/Roles.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/elevators/ElevatorScript.h"
#include "game/session/exits/EntranceScript.h"
#include "game/session/player/Contacts.h"

namespace zt {
namespace {

const Registration<ElevatorNPCScript> callPoint{"ElevatorNPCScript"};
const Registration<EnterToElevatorButton> enterPrompt{"EnterToElevatorButton"};

constexpr float kBoardingDistance = 25;

bool IsPlayedTovin(const NPC& character) {
    return PlaysTovin() && character.IsTovin();
}

}  // namespace

void ElevatorNPCScript::Describe(Fields& fields) {
    fields.Required("script", &ElevatorNPCScript::script).Optional("up", &ElevatorNPCScript::up);
}

// A trip flips script->up as it begins, so this is already true while the cabin is still on its
// way here. Callers therefore test elevating as well.
bool ElevatorNPCScript::IsCabinHere() const {
    return script->up == up;
}

bool ElevatorNPCScript::IsNear(const NPC& character) const {
    return character.GetFloor() == FloorOf(Position().y) &&
           Distance(character.Position(), Position()) < kBoardingDistance;
}

void ElevatorNPCScript::Update() {
    if (PlaysTovin()) FollowPlayedTovin();
    // TurnAway clears wantsElevate, so a character refused here is dropped from the line by the
    // very next test.
    std::erase_if(waitingLine, [this](const Ref<NPC>& character) {
        if (character && character->wantsElevate && script->unavailable) ElevatorScript::TurnAway(*character);
        return !character || !character->IsActiveAndEnabled() || !character->wantsElevate || !IsNear(*character);
    });
    // Noted before boarding. If a trip ends between this Update and LateUpdate, couldBoard is
    // still false and the call waits a frame, which lets somebody beside the arrived cabin board
    // first.
    couldBoard = !script->elevating;
    if (script->elevating) asked = false;
    // The one who boards stays in front for now; with wantsElevate cleared, the next Update
    // removes them.
    if (!waitingLine.empty() && IsCabinHere() && !script->elevating && !asked) Board(*waitingLine.front());
}

/// After every point has had its chance to board, or two of them would call the cabin to and fro for ever.
void ElevatorNPCScript::LateUpdate() {
    const bool wanted = playerWaits || !waitingLine.empty();
    if (!wanted || !couldBoard || IsCabinHere() || script->elevating || script->unavailable) return;
    if (!IsMultiplayer()) {
        script->StartRoutine(script->elevateNoCooldown());
    } else if (!std::exchange(asked, true)) {
        // The exchange sends one request per wait. Update clears asked only once it sees the cabin
        // busy.
        ClientSend::SendElevatorEventFromPlayer(script->up, true);
    }
}

// For whoever plays Tovin this only sends a request, and his flags stay as they are. Otherwise the
// flags change before the routine starts, so the elevator's own trigger already sees a rider and
// does not put the character out of the cabin.
void ElevatorNPCScript::Board(NPC& character) {
    if (PlaysTovin()) {
        asked = true;
        return ClientSend::SendElevatorEventFromPlayer(script->up, false);
    }
    character.wantsElevate = false;
    character.usingElevate = true;
    if (IsMultiplayer()) ClientSend::SendElevatorEventAI(script->up, false);
    script->StartRoutine(script->elevate(character));
}

void ElevatorNPCScript::FollowPlayedTovin() {
    NPC& tovin = *script->entrance->gc->tovinScrpt;
    // The extra pass after he leaves withdraws his wish once. After that this landing keeps its
    // hands off the flag, so another landing can set it.
    const bool wasNearby = std::exchange(nearby, IsNear(tovin));
    if (nearby || wasNearby) tovin.wantsElevate = nearby && EnterToElevatorButton::IsUSINGELEVATE;
}

/// On every step, since a character may make its plan while it already stands here.
void ElevatorNPCScript::OnTriggerStay(Collider& other) {
    if (IsPlayer(other)) playerWaits = !PlaysTovin();
    if (const Ref<NPC> character = other.Get<NPC>()) Arrive(*character);
}

void ElevatorNPCScript::Arrive(NPC& character) {
    // Comes before the wantsElevate test, because a played Tovin wants to ride only while "Use" is
    // held, and he needs the prompt first.
    if (IsPlayedTovin(character) && !script->unavailable) EnterToElevatorButton::InTrigger = true;
    if (!character.wantsElevate) return;
    if (IsMultiplayer() && !character.IsTovin()) return ElevatorScript::TurnAway(character);
    // This runs on every step of contact, so the count keeps a character from joining the line
    // twice.
    if (character.IsDrivenHere() && std::ranges::count(waitingLine, &character, &Ref<NPC>::Pointer) == 0) {
        waitingLine.emplace_back(character);
    }
}

// The line itself is left alone here; Update drops a character by distance and floor.
void ElevatorNPCScript::OnTriggerExit(Collider& other) {
    if (IsPlayer(other)) playerWaits = false;
    const Ref<NPC> character = other.Get<NPC>();
    if (character && IsPlayedTovin(*character)) {
        EnterToElevatorButton::InTrigger = EnterToElevatorButton::HasEnteredElevator = false;
    }
}

void EnterToElevatorButton::Describe(Fields& fields) {
    using Self = EnterToElevatorButton;
    fields.Required("EnterToElevator", &Self::EnterToElevator).Required("ElevateText", &Self::ElevateText);
    fields.Required("EnterToElevatorMobile", &Self::EnterToElevatorMobile);
}

void EnterToElevatorButton::Start() {
    // Static flags outlive the component, so a new prompt must not start with the values of the
    // last one.
    IsUSINGELEVATE = InTrigger = HasEnteredElevator = false;
}

void EnterToElevatorButton::Update() {
    const PlatPlayer& input = PlatTools::GetPlatformPlayer();
    IsUSINGELEVATE = input.GetButton("Use");
    const bool offered = InTrigger && !HasEnteredElevator;
    EnterToElevator->SetActive(offered && !InputManager::usingTouch());
    EnterToElevatorMobile->SetActive(offered && InputManager::usingTouch());
    if (!offered) return;
    ElevateText->text = input.GetKeyName("Use");
    ElevateText->color = IsUSINGELEVATE ? kGreen : kWhite;
}

}  // namespace zt
