/*
 * Watches one exit and calls NULL to it while the player is near; NullManager adds one to every
 * entrance and sets its gc before Start needs it.
 */
#include "game/modes/NullExit.h"

#include "engine/scene/Registry.h"
#include "game/characters/NullScript.h"
#include "game/modes/NullManager.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/exits/EntranceScript.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<NullExit> registration{"NullExit"};

}  // namespace

void NullExit::Describe(Fields& fields) {
    fields.Optional("gc", &NullExit::gc);
}

void NullExit::Start() {
    Null = NullManager::Instance->Null;
    player = &gc->player->object;
    ec = Get<EntranceScript>();
}

void NullExit::Update() {
    // Exactly three: with fewer or more exits reached, nothing happens.
    if (gc->exitsReached != 3 || ec->exitTaken || Null->NullRunFrom != 1) return;
    if (Distance(player->Position(), Position()) <= kNearness) Null->GetToExit(Position());
}

}  // namespace zt
