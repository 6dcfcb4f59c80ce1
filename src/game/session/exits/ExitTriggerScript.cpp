/*
 * Ends a story run at the last open exit once the notebooks are collected. OnTriggerEnter checks
 * the conditions and fills the exit count, then hands over to one of three finishes: the party's
 * cake, EscapeFromRoom for a multiplayer room, or CheckEnding. CheckEnding halts random events and
 * shows the object that ChooseEnding picks; it is also a registered action, so it can run without
 * the trigger's checks.
 */
#include "game/session/exits/ExitTriggerScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "game/core/AchievementManager.h"
#include "game/core/InputManager.h"
#include "game/events/RandomEvent.h"
#include "game/modes/Festoria.h"
#include "game/modes/NullManager.h"
#include "game/multiplayer/Client.h"
#include "game/multiplayer/ClientSend.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/saves/SaveSystemStopper.h"
#include "game/session/Roles.h"
#include "game/session/RunRules.h"
#include "game/session/controller/CheatScript.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/doors/SwingingDoor.h"
#include "game/session/exits/EntranceScript.h"
#include "game/session/player/Contacts.h"

namespace zt {
namespace {

const Registration<ExitTriggerScript> registration{"ExitTriggerScript"};

constexpr float kEscapedPopupSeconds = 20;

void EscapeFromRoom(Collider& body) {
    body.SetEnabled(false);
    // Set before anything is sent, so that a connection lost from here on is logged and leads to
    // the main menu.
    Client::DisconnectAction = [](const std::exception& reason, DisconnectCause /*cause*/) {
        Log::Info(reason.what());
        Scenes::LoadAsync("MainMenu");
    };
    if (PlaysTovin()) return;

    MultiplayerManager::instance->client->Escape();
    // In a crowded room the others get no "end", and this player is not sent to the menu from
    // here.
    if (IsCrowdedRoom()) return;
    ClientSend::SendActionToOtherPlayer("end");
    InputManager::DisplayEvent("You escaped! Game over.", kEscapedPopupSeconds, &EventMessage::Disappear);
    Scenes::LoadAsync("MainMenu");
}

}  // namespace

void ExitTriggerScript::Describe(Fields& fields) {
    fields.Required("gc", &ExitTriggerScript::gc).Optional("CoinDoor", &ExitTriggerScript::CoinDoor);
    fields.Action("CheckEnding", &ExitTriggerScript::CheckEnding);
}

void ExitTriggerScript::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other) || gc->mode != kStoryMode || gc->notebooks < gc->maxNotebooks || NullManager::Instance) return;
    if (!gc->IsOneExitLeft() || object.GetInParent<EntranceScript>()->exitTaken) return;

    // The earlier exits are counted through ExitReached when the player comes near; the last one
    // is skipped there, so the count is filled here.
    gc->exitsReached = GameControllerScript::kExitCount;
    gc->UpdateExitCount();
    // A party returns before the achievement and the endings, so neither is reached.
    if (const Ref<Festoria> party = Festoria::Instance) return party->SetupCake();
    if (!PlaysTovin()) AchievementManager::Earn(Achievements::Escape);
    if (IsMultiplayer()) return EscapeFromRoom(other);
    CheckEnding();
    GameControllerScript::UpdatePresence();
}

void ExitTriggerScript::CheckEnding() {
    if (const Ref<RandomEvent> events = RandomEvent::instance) {
        events->StopEventNOW();
        events->PauseRandomEvents();
    }
    gc->object.Add<DisableSaveSystem>();
    const Ref<Object> ending = ChooseEnding();
    if (ending == gc->cheatedEnding || ending == gc->gEnding) gc->schoolMusic->Stop();
    ending->SetActive(true);
}

// The first match wins, so a door still on sale outranks a challenge variant, and both outrank the
// notebook results.
Ref<Object> ExitTriggerScript::ChooseEnding() const {
    if (CoinDoor && CoinDoor->coinDoor) return gc->bEnding;
    if (IsVariant("Stealthy") || IsVariant("Grapple") || IsVariant("Speedy")) return gc->challengeEnding;
    // With 7 notebooks, 6 failed still gives the bad or good ending; 7 failed falls through to the
    // last line.
    if (gc->failedNotebooks < gc->maxNotebooks) return gc->spoopMode ? gc->badEnding : gc->goodEnding;
    return CheatScript::cheated ? gc->cheatedEnding : gc->gEnding;
}

}  // namespace zt
