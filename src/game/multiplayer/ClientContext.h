#pragma once

#include "engine/base/Math.h"
#include "engine/scene/World.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/session/controller/GameControllerScript.h"

/// What the handlers of received messages ask of the local school.
namespace zt::ClientHandle {

/// The school's controller: the one that the manager took up, else the scene's own. None outside a school.
inline Ref<GameControllerScript> Controller() {
    if (!MultiplayerManager::isActive) return nullptr;
    if (const Ref<GameControllerScript> bound = MultiplayerManager::instance->gc) return bound;
    return zt::Find<GameControllerScript>();
}

/// Three or more entries in the player list: every other player has a model of his own.
inline bool IsCrowdedList() {
    return MultiplayerManager::isActive && MultiplayerManager::instance->PlayerList.size() >= 3;
}

/// Each coordinate times `scale`, rounded half to even, as two machines compare places that travelled as text.
inline Vec3 RoundedPlace(Vec3 place, float scale = 1) {
    const auto round = [scale](float value) { return static_cast<float>(RoundToInt(value * scale)); };
    return {round(place.x), round(place.y), round(place.z)};
}

}  // namespace zt::ClientHandle
