/*
 * Checks the farm's two games: the maze with its reaper, and the barn with its animals. The maze
 * draw and the barn clock are static calls and need no scene, while the reaper gets a small scene
 * of its own. The barn tests load the Farm scene and talk to AnimalFarm, first by handing it
 * animals directly and then through the player's key presses.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/scene/World.h"
#include "game/modes/farm/AnimalFarm.h"
#include "game/modes/farm/FarmMaze.h"
#include "game/session/player/PlayerScript.h"
#include "support/Game.h"

namespace zt {
namespace {

using Farm = Game;

TEST(FarmMazes, NeverRepeatTheLastUnlessThereIsNoOther) {
    struct Case {
        int count, last;
    };
    // With two mazes the draw has a single legal answer, the one not played last. Each case is
    // drawn 100 times because the result is random.
    for (const Case& test : {Case{2, 0}, Case{2, 1}, Case{3, 2}, Case{5, 0}}) {
        for (int draw = 0; draw < 100; ++draw) {
            const int index = FarmGenerator::DrawMaze(test.count, test.last);
            EXPECT_NE(index, test.last) << test.count;
            EXPECT_GE(index, 0);
            EXPECT_LT(index, test.count);
        }
    }
    EXPECT_EQ(FarmGenerator::DrawMaze(1, 0), 0);
    // Before the first maze there is nothing to avoid, so any index below the count will do.
    EXPECT_LT(FarmGenerator::DrawMaze(3, FarmGenerator::kNoMazeYet), 3);
}

TEST_F(Farm, TheReaperMowsWholeStalksButSparesTheGroundThePlayerAndTheCast) {
    // The corn's collider sits on its child "Stalks", yet the parent has to vanish with it. The
    // corn, scarecrow, pupil, player and ground share z = 4, within the reaper's 40 wide trigger,
    // so one pass meets them all.
    Show(R"xml(
      <Object name="Player" tag="Player" position="0 4 4"><CapsuleCollider radius="1.8" height="7.4"/></Object>
      <Object name="Grass" position="0 0 4"><BoxCollider size="40 1 40"/></Object>
      <Object name="CornTexture (3)" position="6 0 4"><Object name="Stalks"><BoxCollider size="2 12 2"/></Object></Object>
      <Object name="Scarecrow" position="-6 0 4"><BoxCollider size="2 12 2"/></Object>
      <Object name="Pupil" tag="NPC" position="10 0 4"><BoxCollider size="2 12 2"/></Object>
      <Object name="Reaper" layer="Reaper"><BoxCollider trigger="1" size="40 14 2"/><FarmReaperScript Player="/Player"/></Object>
    )xml");
    StepSeconds(3);
    EXPECT_FALSE(FindObject("CornTexture (3)"));
    EXPECT_FALSE(FindObject("Scarecrow"));
    EXPECT_TRUE(FindObject("Grass"));
    EXPECT_TRUE(FindObject("Player"));
    EXPECT_TRUE(FindObject("Pupil"));
    // The reaper has gone beyond the row at z = 4, so the survivors were passed over and not
    // merely unreached.
    EXPECT_GT(The("Reaper").Position().z, 5);
}

TEST(BarnClock, ShowsMinutesAndSecondsAndStopsAtZero) {
    // 245 seconds are 4 minutes and 5 seconds. Fractions are cut off, so 59.9 still reads 00:59,
    // and a time below zero reads as zero.
    const std::vector<std::pair<float, std::string>> cases{
        {245, "04:05"}, {200, "03:20"}, {59.9f, "00:59"}, {0, "00:00"}, {-0.5f, "00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(AnimalFarm::ClockText(seconds), text) << seconds;
}

TEST_F(Farm, TheRightAnimalsWinThreeRoundsAndAWrongOneCostsALife) {
    Load("Farm");
    AnimalFarm& farm = The<AnimalFarm>();
    EXPECT_NEAR(farm.timer, 40.0f * static_cast<float>(farm.AnimalLength), 0.1f);
    EXPECT_NE(farm.animals.at(0)->type, farm.ApprovedAnimal);
    // Asking is not free of effects: the refusal takes a life, and the rounds below are won by the
    // same call.
    EXPECT_FALSE(farm.IsAcceptedAnimal(*farm.animals.at(0)));
    EXPECT_EQ(farm.lives, 2);
    EXPECT_TRUE(Shows("2 Lives"));

    for (int round = 0; round < farm.maxRounds; ++round) {
        // The list is copied, so the loop does not depend on what accepting an animal does to the
        // farm's own list.
        const Refs<Animal> asked = farm.ApprovedAnimals;
        ASSERT_GE(asked.size(), 3u);
        ASSERT_LE(asked.size(), 8u);
        for (const Ref<Animal>& animal : asked) EXPECT_TRUE(farm.IsAcceptedAnimal(*animal));
        Step();
    }
    EXPECT_EQ(farm.round, 3);
    EXPECT_GT(farm.score, 0);
    Step(2);
    EXPECT_TRUE(Shows("You have won the game!"));
}

TEST_F(Farm, OneClickInTheBarnPutsDownOneAnimalAndPicksUpNoneBehindIt) {
    Load("Farm");
    Step(2);
    AnimalFarm& farm = The<AnimalFarm>();
    PlayerScript& player = *Find<PlayerScript>();
    player.SetPosition({0, 4, 44});
    player.SetRotation(FromYaw(0));
    StepSeconds(0.2f);
    ASSERT_TRUE(player.isInBarn);
    Animal& carried = *farm.ApprovedAnimals.at(0);
    Animal& behind = *farm.ApprovedAnimals.at(1);
    const auto standAhead = [&](Animal& animal, float distance) {
        // The player faces along z from z = 44, so adding the distance puts the animal straight
        // ahead. Zero speed keeps it there.
        animal.Agent->Warp({0, 0, 44 + distance});
        animal.Agent->speed = 0;
    };
    standAhead(carried, 5);
    standAhead(behind, 40);
    Tap(Key::E);
    ASSERT_TRUE(carried.beingHeld);
    // The second animal was 40 away during the pick-up. It now stands in line for the click that
    // puts the first one down.
    standAhead(behind, 7);
    Step();
    Tap(Key::E);
    EXPECT_TRUE(carried.captured);
    EXPECT_FALSE(behind.beingHeld) << "the click that put one down went on to the one behind it";
    EXPECT_EQ(farm.AnimalCaught, 1);
}

}  // namespace
}  // namespace zt
