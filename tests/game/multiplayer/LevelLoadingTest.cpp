/*
 * Starts two preloads and then a normal load over them, and checks that the first preload waits
 * just short of done, with the old scene still active, until that load call lets it show.
 */
#include "engine/scene/Scenes.h"
#include "game/multiplayer/LevelLoading.h"
#include "support/Game.h"

namespace zt {
namespace {

using LevelLoadingTest = Game;

TEST_F(LevelLoadingTest, TheHeldLoadIsTheOneThatTheStartShows) {
    Load("Starter");
    EXPECT_EQ(LevelLoading::LevelPreLoadingProgress(), 0);
    LevelLoading::PreloadLevel("TestRoom");
    LevelLoading::PreloadLevel("MainMenu");
    ASSERT_TRUE(StepUntil([] { return LevelLoading::LevelPreLoadingProgress() >= 0.9f; }, 10));
    StepSeconds(0.5f);
    EXPECT_EQ(Scenes::ActiveName(), "Starter");
    EXPECT_LT(LevelLoading::LevelPreLoadingProgress(), 1);

    // Asks for School, yet TestRoom, preloaded first, becomes the active scene.
    LevelLoading::LoadLevel("School");
    ASSERT_TRUE(StepUntil([] { return LevelLoading::LevelLoadingProgress() >= 1; }, 10));
    EXPECT_EQ(Scenes::ActiveName(), "TestRoom");
    EXPECT_EQ(LevelLoading::LevelPreLoadingProgress(), 1);
}

}  // namespace
}  // namespace zt
