/*
 * Checks what characters share: sight, wandering, being flattened and, for one of them, sweeping
 * the player along. Each test places a single character ahead of the player in a small school,
 * with extra objects passed in as scene markup.
 */
#include "game/characters/NPC.h"
#include "support/SmallSchool.h"

namespace zt {
namespace {

class Character : public SmallSchool {
protected:
    /// It stands 30 ahead of the player.
    NPC& Meet(std::string_view name, std::string_view objects = "") {
        Begin(objects, format(R"(<Object name="{}" position="0 0 30" scale="2" layer="Character">
                                   <NavAgent speed="20"/><NPC/><CapsuleCollider trigger="1" center="0 2 0" height="4"/>
                                 </Object>)",
                              name));
        return The<NPC>();
    }
};

TEST_F(Character, SeesOnlyAVisiblePlayerWithNoWallBetween) {
    const NPC& watcher =
        Meet("Watcher", R"(<Object name="Wall" position="0 5 15" scale="10"><MeshCollider/></Object>)");
    EXPECT_FALSE(watcher.SeesPlayer(2));
    // The wall stays where it is; on the Prop layer it no longer blocks sight.
    The("Wall").SetLayer(Layer::Prop);
    EXPECT_TRUE(watcher.SeesPlayer(2));
    player->isInvisible = true;
    EXPECT_FALSE(watcher.SeesPlayer(2));
    player->isInvisible = false;
    // This is 20 above the usual standing height of 4, a floor up.
    player->SetPosition({0, 24, 0});
    EXPECT_FALSE(watcher.SeesPlayer(2));
}

TEST_F(Character, InTheFinaleItStaysPutRatherThanGoUpstairs) {
    NPC& wanderer = Meet("Wanderer", R"(
        <Object name="Hall" position="50 0 50"/><Object name="Room" position="-50 20 -50"/>
        <Object name="Picker"><AILocationSelectorScript hallways="@Hall" rooms="@Room"/></Object>)");
    gc->finaleMode = true;
    // The one room lies at height 20, so he must stay where he is; the hall at ground level is
    // still allowed below.
    wanderer.WanderAround(NPC::WanderType::Rooms);
    EXPECT_LT(Distance(wanderer.Destination(), wanderer.Position()), 1);
    wanderer.WanderAround();
    EXPECT_LT(Distance(wanderer.Destination(), {50, 0, 50}), 1);
}

TEST_F(Character, AHammerFlattensItForThirtySeconds) {
    NPC& victim = Meet("Victim");
    // The hammer needs the player close: 8 from the victim instead of 30.
    player->SetPosition({0, 4, 22});
    Step();
    Use(Item::Hammer);
    StepSeconds(29);
    EXPECT_TRUE(victim.IsFlatten());
    EXPECT_EQ(gc->SelectedItem(), Item::Nothing);
    StepSeconds(2);
    // After 31 seconds it is back at the scale it was created with, not at 1.
    EXPECT_EQ(victim.object.LocalScale(), Vec3(2));
}

TEST_F(Character, TheSweeperDragsAPlayerWithoutBoots) {
    NPC& sweeper = Meet("Davur Avave");
    // The path from 30 to -40 runs over the player at 0, who has to be carried along beyond -30.
    sweeper.SetTarget({0, 0, -40});
    StepSeconds(5);
    EXPECT_LT(player->Position().z, -30);

    Use(Item::Boots);
    // The sweeper goes on to -90, but the boots keep the player from following past -50.
    sweeper.SetTarget({0, 0, -90});
    StepSeconds(4);
    EXPECT_GT(player->Position().z, -50);
}

}  // namespace
}  // namespace zt
