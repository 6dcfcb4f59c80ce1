/*
 * Takes an exit out of play when a player walks up to it in the finale: it is counted with the
 * game controller and then shut through `es`, its entrance. When one exit is left, walking up to
 * it does nothing here.
 */
#include "game/session/NearExitTriggerScript.h"

#include "engine/scene/Registry.h"
#include "game/multiplayer/ClientSend.h"
#include "game/session/Contacts.h"
#include "game/session/EntranceScript.h"
#include "game/session/GameControllerScript.h"
#include "game/session/Roles.h"

namespace zt {
namespace {

const Registration<NearExitTriggerScript> registration{"NearExitTriggerScript"};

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
    // Passing false counts the exit on this machine without telling the other player.
    if (SendEvent) ClientSend::SendActionToOtherPlayer("exit:" + es->Name());
    gc->ExitReached();
    if (es->Is(0)) {
        es->Lower();
        if (NPCTrigger) NPCTrigger->SetActive(true);
    } else {
        es->CloseElevate();
    }
}

}  // namespace zt
