#include "engine/scene/World.h"
#include "game/characters/TovinScript.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/player/PlayerScript.h"
#include "support/Game.h"

namespace zt {
namespace {

using GameSettings = MultiplayerManager::GameSettings;

/// The real school, started as a room with these rules and that many players would start it.
class MultiplayerSchoolTest : public Game {
protected:
    void Start(const GameSettings& rules, int players = 2, bool tovin = false) {
        Load("MM_Connect");
        MultiplayerManager& manager = *MultiplayerManager::instance;
        manager.CurrentSettings = rules;
        manager.PlayerList.assign(players, {});
        manager.isTovin = tovin;
        manager.isMainPlayer = !tovin;
        manager.isAITovin = rules.PickedTovin == GameSettings::kComputerTovin;
        manager.HasMoreThan2Players = players > 2 || manager.isAITovin;
        Load("School");
        Step(2);
        gc = The<GameControllerScript>();
    }

    Ref<GameControllerScript> gc;
};

TEST_F(MultiplayerSchoolTest, StartsTheChase) {
    Start({});
    EXPECT_TRUE(gc->spoopMode);
}

}  // namespace
}  // namespace zt
