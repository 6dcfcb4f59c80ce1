#include "game/session/exits/NearExitTriggerScript.h"

#include "engine/scene/Registry.h"
#include "game/characters/TovinScript.h"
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
    fields.Action("CurrentlyNear", &Self::CurrentlyNear);
}

void NearExitTriggerScript::OnTriggerEnter(Collider& other) {
    if (gc->finaleMode && !gc->IsOneExitLeft() && IsPlayer(other) && !PlaysTovin()) CurrentlyNear(true);
}

void NearExitTriggerScript::CurrentlyNear(bool SendEvent) {
    if (es->exitTaken) return;
    if (SendEvent && IsMultiplayer()) {
        HideRoomFromLobby();
        ClientSend::SendActionToOtherPlayer("exit:" + es->Name());
    }
    gc->ExitReached();
    if (SendEvent) AlertTovin(*gc, Position(), kExitNoise, kTovinEarshot);
    if (es->Is(0)) {
        es->Lower();
        if (NPCTrigger) NPCTrigger->SetActive(true);
    } else {
        es->CloseElevate();
    }
}

}  // namespace zt
