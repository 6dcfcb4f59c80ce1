#include "engine/animation/Animator.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "game/multiplayer/AnimationOnWalk.h"
#include "game/multiplayer/DisconnectScreen.h"
#include "game/multiplayer/SpectatingHud.h"
#include "support/Hands.h"

namespace zt {
namespace {

TEST(SpectatingHudTest, NextAndBackWrapAndAnEmptyListHasNoPlace) {
    const struct {
        int index;
        int by;
        size_t count;
        std::optional<int> place;
    } cases[] = {
        {2, 1, 3, 0},
        {0, -1, 3, 2},
        {1, 1, 3, 2},
        {0, 1, 1, 0},
        {5, -1, 3, 1},
        {0, 1, 0, std::nullopt},
        {3, -1, 0, std::nullopt},
    };
    for (const auto& [index, by, count, place] : cases) {
        EXPECT_EQ(SpectatingHud::Wrap(index, by, count), place) << index << " " << by << " of " << count;
    }
}

/// Another player's figure, whose poses arrive by hand.
class RemoteFigureTest : public Stage {
protected:
    void SetUp() override { Show(R"(<Prefab source="multiplayer/RemotePlayer" name="EMP_n_l:Ben:abcde"/>)"); }

    static AnimationOnWalk& walk() { return The<AnimationOnWalk>(); }
    static Object& model() { return The("EMP_n_l:Ben:abcde"); }
};

TEST_F(RemoteFigureTest, TheFigureGlidesAThirdOfTheWayEachFrameAndWalksWhilePosesCome) {
    const Vec3 start = model().Position();
    walk().UpdatePos(start + Vec3{10, 0, 0}, FromYaw(90));
    walk().Moving();
    Step();
    // A frame of 1/60 s covers a third of what is left.
    EXPECT_NEAR(model().Position().x - start.x, 10.0f / 3, 1e-3);
    EXPECT_TRUE(walk().anim->GetBool("w"));
    StepSeconds(1);
    EXPECT_NEAR(glm::distance(model().Position(), start + Vec3{10, 0, 0}), 0, 1e-3);
    // It stops turning within a sixth of a degree.
    EXPECT_NEAR(model().EulerAngles().y, 90, 0.2);
    EXPECT_FALSE(walk().anim->GetBool("w"));
}

TEST_F(RemoteFigureTest, UntilItsFirstPoseTheModelStaysWhereItsMakerPutIt) {
    model().SetPosition({30, 4, 7});
    StepSeconds(0.5f);
    EXPECT_EQ(model().Position(), Vec3(30, 4, 7));
}

TEST_F(RemoteFigureTest, AFlattenedPlayerLiesLowerByTheHeightHeIsGiven) {
    walk().YAddition = -2.75f;
    walk().UpdatePos({0, 4, 0}, kNoRotation);
    EXPECT_FLOAT_EQ(walk().NextPosition.y, 1.25f);
    walk().YAddition = 0;
    walk().UpdatePos({0, 4, 0}, kNoRotation);
    EXPECT_FLOAT_EQ(walk().NextPosition.y, 4);
}

/// A device with no server is offline.
class DisconnectedTest : public Hands {};

TEST_F(DisconnectedTest, OfflineTheScreenSaysSoAndLeadsToTheMenu) {
    Load("MM_Disconnected");
    StepSeconds(0.1f);
    EXPECT_EQ(The<DisconnectScreen>().Text->text, DisconnectScreen::kOffline);
    Click("Back");
    EXPECT_FALSE(The("Back").IsActive());
    ASSERT_TRUE(StepUntil([] { return Scenes::ActiveName() == "MainMenu"; }, 20));
}

}  // namespace
}  // namespace zt
