#include "game/session/exits/NearExitTriggerScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "game/characters/NullScript.h"
#include "game/characters/TovinScript.h"
#include "game/modes/Festoria.h"
#include "game/modes/NullManager.h"
#include "game/modes/ProjectileSpawner.h"
#include "game/multiplayer/Client.h"
#include "game/multiplayer/ClientSend.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/session/Roles.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/exits/EntranceScript.h"
#include "game/session/player/Contacts.h"

namespace zt {
namespace {

const Registration<NearExitTriggerScript> registration{"NearExitTriggerScript"};

constexpr float kExitNoise = 5;
constexpr float kSwitchVolume = 0.8f;
/// Where the first two things to throw appear, to each side of the last exit.
constexpr float kProjectileSide = 40;

/// A game this near its end is not worth joining.
void HideRoomFromLobby() {
    RoomClient& service = MultiplayerManager::instance->client->service;
    wire::RoomAccess access = service.Room().access;
    if (service.IsMaster() && std::exchange(access.visible, false)) service.SetAccess(access);
}

}  // namespace

void NearExitTriggerScript::Describe(Fields& fields) {
    using Self = NearExitTriggerScript;
    fields.Required("gc", &Self::gc).Required("es", &Self::es).Optional("NPCTrigger", &Self::NPCTrigger);
    fields.Optional("WhiteWall", &Self::WhiteWall);
    fields.Action("CurrentlyNear", &Self::CurrentlyNear);
}

void NearExitTriggerScript::OnTriggerEnter(Collider& other) {
    const Ref<NullManager> manager = NullManager::Instance;
    if (manager && other.Name() == "NULL" && !es->exitTaken && manager->Null->NullRunFrom == 2) TakeOverForNull();
}

// A player who stood here before the finale began, as one does who starts beside the gate, reaches it as well as one
// who walks in. Once reached the exit is taken, and counts no more.
void NearExitTriggerScript::OnTriggerStay(Collider& other) {
    if (gc->finaleMode && !es->exitTaken && !gc->IsOneExitLeft() && IsPlayer(other) && !PlaysTovin()) {
        CurrentlyNear(true);
    }
}

void NearExitTriggerScript::TakeOverForNull() {
    if (!es->Is(0) && WhiteWall) {
        const Ref<Object> doors =
            es->Is(2) || !object.Parent()->ChildCount() ? object.Parent() : &object.Parent()->Child(0);
        if (const Ref<Object> tape = doors->FindChild("OutOf")) {
            for (const Ref<MeshRenderer>& wall : tape->GetAllInChildren<MeshRenderer>(Inactive::Include)) {
                wall->SetMaterial(WhiteWall);
            }
        }
    }
    es->Lower();
    for (const Ref<NavObstacle>& obstacle : FindAll<NavObstacle>()) obstacle->SetEnabled(false);
    gc->audioDevice->PlayOneShot(gc->aud_Switch, kSwitchVolume);
    const Ref<NullManager> manager = NullManager::Instance;
    manager->Null->ReachedExit();
    // Along the hall in front of the exit: the exit itself stands in the line of the wall.
    for (const float side : {kProjectileSide, -kProjectileSide}) {
        manager->ProjectileSpawnr->SpawnProjectile(Position() + object.Parent()->Right() * side);
    }
}

void NearExitTriggerScript::CurrentlyNear(bool SendEvent) {
    // The party keeps its upper floor closed, and so its exit.
    if (es->exitTaken || (Festoria::Instance && es->Is(2))) return;
    if (SendEvent && IsMultiplayer()) {
        HideRoomFromLobby();
        ClientSend::SendActionToOtherPlayer("exit:" + es->Name());
    }
    gc->ExitReached();
    if (SendEvent) AlertTovin(*gc, Position(), kExitNoise, kTovinEarshot);
    // With the upper floor's exit out of the party, the third exit that it reaches is its last, and stays open.
    if (Festoria::Instance && gc->IsOneExitLeft()) return;
    if (es->Is(0)) {
        es->Lower();
        if (NPCTrigger) NPCTrigger->SetActive(true);
    } else {
        es->CloseElevate();
    }
}

}  // namespace zt
