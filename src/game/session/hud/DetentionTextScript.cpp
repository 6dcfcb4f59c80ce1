/*
 * Rewrites its text every frame from the lock time of the player's door, and keeps no countdown of
 * its own.
 */
#include "game/session/hud/DetentionTextScript.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "game/session/doors/DoorScript.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<DetentionTextScript> registration{"DetentionTextScript"};

}  // namespace

void DetentionTextScript::Describe(Fields& fields) {
    fields.Required("player", &DetentionTextScript::player);
}

void DetentionTextScript::Update() {
    const float seconds = player->door ? player->door->lockTime : 0;
    // Rounded up: 0.2 seconds left still reads 1, and the text empties only at zero.
    Get<Text>()->text = seconds > 0 ? format("You have detention! \n{} seconds remain!", CeilToInt(seconds)) : "";
}

}  // namespace zt
