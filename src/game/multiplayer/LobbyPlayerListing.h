#pragma once

#include "engine/scene/Component.h"
#include "game/multiplayer/MultiplayerManager.h"

namespace zt {

/// The room's panel in the lobby: its players, and the rules that the host of a private room sets.
class LobbyPlayerListing : public Component {
public:
    MultiplayerManager::GameSettings Settings;

    static void Describe(Fields& fields);
};

}  // namespace zt
