/*
 * Tests the head teacher in the haunted school: his pace at low and high anger, his hearing, and
 * what the apple, the broken ruler and the golden figure do. Anger, position and timers are often
 * set directly to reach a situation quickly, and the tests then wait for its outcome under a time
 * limit, so a missed event fails instead of hanging.
 */
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "game/characters/MinorCharacters.h"
#include "support/HauntedSchool.h"

namespace zt {
namespace {

using Tovin = HauntedSchool;

TEST_F(Tovin, TheFirstChaseCanBeOutwalkedAndTheLastOutrunOnly) {
    Begin();
    gc->debugMode = true;
    gc->ActivateSpoopMode();
    // Measures average speed along z over four waits, pauses included. GetAngry adds to the
    // present anger, so the difference is passed to arrive at the wanted value. The current move
    // must end before he is put back at -90, or its rest would count; zeroing timeToMove starts
    // the next one at once.
    const auto paceAt = [&](float anger) {
        tovin->GetAngry(anger - tovin->tovinAnger, false);
        StepUntil([&] { return tovin->moveFrames == 0; }, 1);
        tovin->SetPosition({0, 0, -90});
        tovin->timeToMove = 0;
        const float seconds = 4 * tovin->tovinWait;
        StepSeconds(seconds);
        return (tovin->Position().z + 90) / seconds;
    };
    Step();
    EXPECT_THAT(paceAt(1), testing::AllOf(testing::Gt(4), testing::Lt(player->walkSpeed * 0.75f)));
    EXPECT_THAT(paceAt(6), testing::AllOf(testing::Gt(player->walkSpeed * 1.2f), testing::Lt(player->runSpeed)));
}

TEST_F(Tovin, TheGoldenFigureThrowsThePlayerOntoTheRimHoweverFarOffTheFloorTheHeadTeacherLooks) {
    Begin(R"(<Prefab source="characters/GoldenTovin" position="-60 1.64 0"/>)");
    LoosenBlind();
    // Twenty ahead of him lies ten beyond the floor's edge.
    tovin->SetPosition({60, 1.64f, 110});
    tovin->object.SetRotation(FromYaw(0));
    GoldenTovinScript& golden = The<GoldenTovinScript>();
    const Vec3 start = player->Position();
    // A touch need not throw the player, so it is repeated until the position changes, at most 100
    // times.
    for (int touch = 0; touch < 100 && player->Position() == start; ++touch) {
        golden.OnTriggerEnter(*player->Get<CapsuleCollider>());
    }
    const Vec3 landing = player->Position();
    EXPECT_NEAR(landing.x, 60, 0.5f);
    // Twenty ahead of 110 would be 130; the landing must be pulled back to just inside the edge at
    // 120.
    EXPECT_NEAR(landing.z, 120, 2);
    EXPECT_LT(landing.z, 120);
    // The player's position is 4 above the feet. The reach of 0.1 finds floor only if it lies
    // right beneath them.
    const std::optional<Vec3> floor = Navigation::NearestPoint(landing - kUp * 4.0f, 0.1f);
    ASSERT_TRUE(floor);
    EXPECT_NEAR(landing.y - floor->y, 4, 0.01f);
}

TEST_F(Tovin, HeFollowsTheLoudestNoiseUnlessDeafened) {
    Begin();
    LoosenBlind();
    tovin->Hear({40, 4, 0}, 5);
    // The quieter noise comes later and must not replace the louder one.
    tovin->Hear({-40, 4, 0}, 3);
    EXPECT_NEAR(tovin->Destination().x, 40, 1);

    // Once there, he listens to anything again.
    ASSERT_TRUE(StepUntil([&] { return tovin->wandering; }, 40));
    tovin->ActivateAntiHearing(2);
    // Deafened for 2 seconds, he ignores even a 9; once that has passed, a 1 is enough.
    tovin->Hear({-40, 4, 0}, 9);
    EXPECT_TRUE(tovin->wandering);
    StepSeconds(2.1f);
    tovin->Hear({-40, 4, 0}, 1);
    EXPECT_NEAR(tovin->Destination().x, -40, 1);
}

TEST_F(Tovin, AnAppleHoldsHimForAWhile) {
    Begin();
    gc->GetItem(0, Item::Apple);
    gc->GetAngry(5);
    ASSERT_TRUE(StepUntil([&] { return player->appleEat; }, 20));
    EXPECT_FALSE(gc->HasItem(Item::Apple));
    // Stepping away lets the test tell a held Tovin from one who merely stands beside the player.
    Walk(2);
    const Vec3 table = tovin->Position();
    tovin->Hear({40, 4, 0}, 8);
    StepSeconds(17);
    EXPECT_LT(Distance(tovin->Position(), table), 0.1f);
    EXPECT_FALSE(player->gameOver);
    EXPECT_TRUE(StepUntil([&] { return player->gameOver; }, 5));
}

TEST_F(Tovin, ABrokenRulerCatchesNobody) {
    Begin();
    gc->GetAngry(5);
    tovin->BreakRuler(15);
    StepSeconds(14);
    // He has reached the player, so only the ruler, broken for another second, prevents the catch.
    EXPECT_LT(Distance(tovin->Position(), player->Position()), 4);
    EXPECT_FALSE(player->gameOver);
    Walk(3);
    EXPECT_TRUE(StepUntil([&] { return player->gameOver; }, 8));
}

}  // namespace
}  // namespace zt
