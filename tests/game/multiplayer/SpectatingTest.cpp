#include "engine/animation/Animator.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "game/multiplayer/AnimationOnWalk.h"
#include "game/multiplayer/DisconnectScreen.h"
#include "game/multiplayer/OrbitCamera.h"
#include "game/multiplayer/ScaleAnimationScript.h"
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

TEST(BadConnectionTest, TheSignRisesAtTheBadPingAndLingersWhileItFallsBack) {
    using Sign = ScaleAnimationScript;
    constexpr float kFrame = 1.0f / 60;
    // A ping a hair short of bad never raises the sign.
    EXPECT_LT(Sign::Shown(-1, 174, kFrame), 0);
    float shown = Sign::Shown(-1, 175, kFrame);
    EXPECT_EQ(Sign::LookOf(shown).color, kYellow.WithAlpha(0.7f));
    // Once the room answers quickly again, the sign stays 175 / 125 seconds.
    const auto after = [](float from, float seconds) {
        for (int frame = 0; frame < static_cast<int>(std::lround(seconds / kFrame)); ++frame) {
            from = Sign::Shown(from, 40, kFrame);
        }
        return from;
    };
    EXPECT_GE(after(shown, 1.38f), 0);
    EXPECT_LT(after(shown, 1.42f), 0);

    // A dreadful ping pulses red and fast, and falls back through the bands to white.
    shown = Sign::Shown(-1, 1200, kFrame);
    const struct {
        float seconds;
        std::string_view color;
        float speed;
    } bands[] = {{0, "#ff0000", 4}, {2, "#db230b", 3.5f}, {6, "#db990b", 2}, {8, "", 1}, {9.2f, "#ffffff", 0.75f}};
    for (const auto& [seconds, color, speed] : bands) {
        const Sign::Look look = Sign::LookOf(after(shown, seconds));
        EXPECT_EQ(look.speed, speed) << seconds;
        if (!color.empty()) EXPECT_EQ(look.color, Color::FromHtml(color)->WithAlpha(0.7f)) << seconds;
    }
}

/// A pupil in a hall, his back to a wall at z = 0 with a double doorway in it, beyond which lies the porch.
class OrbitTest : public Stage {
protected:
    void Watch(float fromWall, float angle) {
        Show(R"(<Object name="Eye"><Camera/></Object>
            <Object name="Pupil"/>
            <Object name="Rig"><OrbitCamera camera="/Eye" target="/Pupil"/></Object>
            <Object name="Wall">
              <BoxCollider center="-4.65 5 0" size="0.7 10 0.2"/><BoxCollider center="4.65 5 0" size="0.7 10 0.2"/>
              <BoxCollider center="0 9.3 0" size="8.6 1.4 0.2"/>
            </Object>)");
        The("Pupil").SetPosition({0, 5, fromWall});
        The<OrbitCamera>().HorizontalAxis = angle;
        Step();
    }
};

TEST_F(OrbitTest, TheEyeStaysInThePupilsHallWhenTheOrbitLeadsThroughADoorway) {
    const struct {
        float fromWall;
        float angle;
    } cases[] = {{1.5f, 0}, {3, 0}, {6, 0}, {9, 0}, {3, 20}, {3, -15}};
    for (const auto& [fromWall, angle] : cases) {
        Watch(fromWall, angle);
        const Vec3 eye = The("Eye").Position();
        EXPECT_GT(eye.z, 0) << fromWall << " " << angle;
        EXPECT_LE(eye.z, fromWall) << fromWall << " " << angle;
    }
}

TEST_F(OrbitTest, AWallThatPartsNothingLeavesTheOrbitItsWholeReach) {
    // Far from it, behind the pupil, and beside him, seen slantwise at the edge of the view.
    const struct {
        float fromWall;
        float angle;
    } cases[] = {{20, 0}, {-3, 0}, {-1.5f, 45}, {-1.5f, -45}};
    for (const auto& [fromWall, angle] : cases) {
        Watch(fromWall, angle);
        EXPECT_NEAR(glm::distance(The("Eye").Position(), The("Pupil").Position()), std::hypot(14.0f, 4.0f), 1e-3)
            << fromWall << " " << angle;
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
