#include "game/session/doors/DoorScript.h"
#include "game/session/doors/SwingingDoor.h"
#include "support/HauntedSchool.h"

namespace zt {
namespace {

using Doors = HauntedSchool;

TEST_F(Doors, OilHidesFourOpeningsFromTheHeadTeacher) {
    Begin(R"(<Prefab source="school/Door" position="0 0 6"/>)");
    LoosenBlind();
    Use(Item::HushOil);
    for (int opening = 0; opening < 4; ++opening) Tap(Key::E);
    EXPECT_TRUE(The<DoorScript>().bDoorOpen);
    EXPECT_TRUE(tovin->wandering);
    Tap(Key::E);
    EXPECT_NEAR(tovin->Destination().z, 6, 1);
    StepSeconds(3.1f);
    EXPECT_FALSE(The<DoorScript>().bDoorOpen);
}

TEST_F(Doors, KeysAreSpentOnlyOnALockedDoor) {
    Begin(R"(<Prefab source="school/Door" position="0 0 6"/>)");
    Use(Item::Keys);
    EXPECT_TRUE(gc->HasItem(Item::Keys));

    The<DoorScript>().LockDoor(60);
    Tap(Key::E);
    Walk(1);
    EXPECT_LT(player->Position().z, 6);
    Use(Item::Keys);
    EXPECT_FALSE(gc->HasItem(Item::Keys));
    Tap(Key::E);
    Walk(1);
    EXPECT_GT(player->Position().z, 10);
}

TEST_F(Doors, ADoorThatShutsOnThePlayerLetsThemGo) {
    Begin(R"(<Prefab source="school/Door" position="0 0 6"/>)");
    Tap(Key::E);
    Walk(0.6f);
    StepSeconds(3);
    Walk(1);
    Walk(0.5f, Key::S);
    EXPECT_GT(std::abs(player->Position().z - 6), 1.4f);
}

TEST_F(Doors, ASwingingDoorWantsTwoNotebooksAndCanBeLocked) {
    Begin(R"(<Prefab source="school/DarkSwingingDoor" position="0 0 6"/>)");
    Walk(1);
    gc->notebooks = 2;
    Step();
    Use(Item::DoorLock);
    Walk(1);
    EXPECT_LT(player->Position().z, 6);
    StepSeconds(30);
    Walk(1);
    EXPECT_GT(player->Position().z, 10);
}

TEST_F(Doors, ARefusedQuarterFallsBackIntoItsOwnSlot) {
    Begin(R"(<Prefab source="school/SwingingDoor" position="0 0 6" coin="1"/>)");
    gc->GetItem(1, Item::Soda);
    Use(Item::Quarter);
    gc->SelectMobileItem(1);
    StepSeconds(0.3f);
    EXPECT_EQ(gc->item[0], Item::Quarter);
    EXPECT_EQ(gc->item[1], Item::Soda);

    gc->notebooks = 2;
    Step();
    EXPECT_TRUE(The<SwingingDoor>().bDoorLocked);
    gc->SelectMobileItem(0);
    Tap(Key::R);
    StepSeconds(0.3f);
    EXPECT_FALSE(gc->HasItem(Item::Quarter));
    EXPECT_FALSE(The<SwingingDoor>().bDoorLocked);
}

}  // namespace
}  // namespace zt
