#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/core/Settings.h"
#include "game/session/controller/CheatScript.h"
#include "game/session/player/CameraScript.h"
#include "support/SmallSchool.h"

namespace zt {
namespace {

using Player = SmallSchool;

TEST_F(Player, RunsUntilExhaustedAndMustThenRest) {
    Begin();
    Walk(1);
    EXPECT_NEAR(player->Position().z, 10, 0.3);
    EXPECT_EQ(player->guilt, 0);

    player->stamina = 10;
    Hold(Key::LeftShift);
    Walk(0.5f);
    EXPECT_NEAR(player->Position().z, 18, 0.6);
    EXPECT_EQ(player->guiltType, "running");

    Hold(Key::W);
    StepSeconds(1);
    EXPECT_EQ(player->stamina, -5);
    EXPECT_EQ(player->playerSpeed, player->walkSpeed);
    EXPECT_EQ(gc->warning->text, "REST");

    Hold(Key::W, false);
    StepSeconds(11);
    EXPECT_EQ(gc->warning->text, "100%");
}

TEST_F(Player, ALongerGuiltIsNeverShortened) {
    Begin(R"(<Prefab source="session/Zone" size="10 8 10" position="0 0 30"><FacultyTriggerScript/></Prefab>)");
    player->ResetGuilt("escape", 5);
    player->SetPosition({0, 4, 30});
    StepSeconds(3);
    EXPECT_EQ(player->guiltType, "escape");
    StepSeconds(1.5f);
    EXPECT_EQ(player->guiltType, "faculty");

    player->ResetGuilt("faculty", 0);
    EXPECT_EQ(player->guilt, 0);
    player->ResetGuilt("sneaking", kInfinity);
    player->ResetGuilt("sneaking", 0);
    StepSeconds(1);
    EXPECT_EQ(player->guilt, kInfinity);
}

TEST_F(Player, AFallFromTheSecondFloorHurtsAndEndsOnTheFirst) {
    Begin();
    player->SetPosition({0, 24, 0});
    player->LastY = 24;
    ASSERT_TRUE(StepUntil([&] { return player->Position().y == 4; }, 3));
    EXPECT_NEAR(player->health, 38, 5);
    EXPECT_FALSE(player->gameOver);
}

TEST_F(Player, ASecondFlatteningOnlyRestartsTheTimer) {
    Begin();
    const auto eye = [&] { return Camera::Main()->Position().y; };
    player->SetFlatDuration(2);
    StepSeconds(1.5f);
    player->SetFlatDuration(2);
    StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(eye(), 2);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(eye(), 5);
    EXPECT_FALSE(player->IsFlat);
}

TEST_F(Player, ScissorsCutGum) {
    Begin();
    player->Gummed(10, nullptr);
    EXPECT_EQ(player->walkSpeed, 3);
    Use(Item::Scissors);
    Step();
    EXPECT_EQ(player->walkSpeed, 10);
    EXPECT_EQ(gc->SelectedItem(), Item::Nothing);
}

TEST_F(Player, AStoredViewDistanceIsClamped) {
    Settings::SetInt("Distance", 9);
    Begin();
    EXPECT_EQ(Camera::Main()->farClip, 10000);
    Settings::SetInt("Distance", -1);
    EXPECT_EQ(Camera::Main()->farClip, 100);
}

TEST_F(Player, TheSpeedCheatTakesOnlyFiniteNumbers) {
    Begin();
    for (const char* text : {"inf", "nan", "1e99", "fast"}) gc->cheatingConsole->SetSpeed(text);
    EXPECT_EQ(player->walkSpeed, 10);
    gc->cheatingConsole->SetSpeed("");
    EXPECT_EQ(player->runSpeed, 7);
    EXPECT_EQ(Camera::Main()->fieldOfView, 51);
    EXPECT_TRUE(CheatScript::cheated);
}

TEST_F(Player, TheEyeStaysOutOfAWallItIsPressedAgainst) {
    constexpr float kWall = 5;
    struct Case {
        int distance;
        float fieldOfView, yaw;
    };
    for (const auto [distance, fieldOfView, yaw] :
         {Case{2, 60, 0}, Case{0, 60, 0}, Case{0, 60, 60}, Case{1, 116, 45}, Case{3, 116, 80}}) {
        Settings::SetInt("Distance", distance);
        Begin(format(R"(<Object name="Wall" position="0 5 {}" scale="40"><MeshCollider/></Object>)", kWall));
        player->Face(yaw);
        Camera::Main()->fieldOfView = fieldOfView;  // as running with a changed speed widens it
        Walk(1.5f);
        const Mat4 clipToWorld = glm::inverse(Camera::Main()->WorldToClip());
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
            const Vec4 point = clipToWorld * Vec4(corner, -1, 1);
            EXPECT_LT(point.z / point.w, kWall) << "distance " << distance << ", " << fieldOfView << " degrees";
        }
        // Facing it, the eye steps back inside the body, so that more of the wall is seen.
        if (yaw == 0) EXPECT_GT(kWall - Camera::Main()->Position().z, 1.5f * player->cc->Radius());
    }
}

TEST_F(Player, NoclipPassesWalls) {
    Begin(R"(<Object name="Wall" position="0 5 5" scale="10"><MeshCollider/></Object>)");
    Walk(1);
    EXPECT_LT(player->Position().z, 5);
    Tap(Key::F1);
    Click("Noclip");
    Tap(Key::F1);
    Walk(1);
    EXPECT_GT(player->Position().z, 10);
}

}  // namespace
}  // namespace zt
