/*
 * Plays item rules in a small school: picking up, selecting, swapping, dropping and using. Most
 * tests call Begin, place items in the controller's slots or use them directly, let time pass or
 * walk, and then read the slots, the player and the scene. What is left in the selected slot tells
 * whether a use was accepted, since a refused item stays there.
 */
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/Settings.h"
#include "support/SmallSchool.h"

namespace zt {
namespace {

using testing::Each;
using testing::ElementsAre;

class Items : public SmallSchool {
protected:
    void FillSlots(Item item) {
        for (int slot = 0; slot < kSlotCount; ++slot) gc->GetItem(slot, item);
    }
};

TEST_F(Items, EveryItemHasAPictureAndAPickupOfItsOwn) {
    for (int id = 0; id < kItemCount; ++id) {
        const Item item = ItemFromId(id).value();
        EXPECT_TRUE(PictureOf(item));
        // The way from item to object name and back would end at the wrong item if two of them
        // shared a name.
        EXPECT_EQ(ItemFromObjectName(InfoOf(item).objectName), item);
    }
    EXPECT_FALSE(ItemFromId(kItemCount));
    EXPECT_FALSE(ItemFromId(-1));
}

TEST_F(Items, SelectionFollowsKeysAndWraps) {
    Begin();
    // Slot 5 is the last, so seeing the Boots after one Z shows the wrap backwards, and the wheel
    // then wraps forwards to 0.
    gc->GetItem(5, Item::Boots);
    Tap(Key::Z);
    EXPECT_EQ(gc->itemText->text, "Big Ol' Boots");
    Act(Input::WheelEvent{-1});
    EXPECT_EQ(gc->itemSelected, 0);
    Tap(Key::Alpha4);
    EXPECT_EQ(gc->itemSelected, 3);
}

TEST_F(Items, ASeventhItemSwapsWithTheSelectedOne) {
    Begin();
    FillSlots(Item::Tape);
    gc->SelectMobileItem(2);
    // The position passed in is where the Soda lay, and the Tape it displaces from slot 2 must
    // turn up there.
    EXPECT_TRUE(gc->CollectItem(Item::Soda, {7, 4, 9}));
    EXPECT_THAT(gc->item, ElementsAre(Item::Tape, Item::Tape, Item::Soda, Item::Tape, Item::Tape, Item::Tape));
    EXPECT_EQ(The("Pickup_Tape").Position(), Vec3(7, 4, 9));
    EXPECT_EQ(The("Pickup_Tape").GetInChildren<Sprite>()->GetImage(), PictureOf(Item::Tape));
}

TEST_F(Items, TheGrapplingVariantsHookCannotBeParted) {
    Settings::SetString("ModeType", "Grapple");
    Begin();
    FillSlots(Item::GrapplingHook);
    EXPECT_FALSE(gc->CollectItem(Item::Soda, kZero));
    Tap(Key::Q);
    gc->LoseItem(0);
    EXPECT_THAT(gc->item, Each(Item::GrapplingHook));
    EXPECT_FALSE(FindObject("Pickup_Hook"));
}

TEST_F(Items, TheDoctorsHammerIsTrackedUntilItIsDropped) {
    Begin();
    // The flag has to be set before the hammer is collected, as it marks the next one as the
    // doctor's.
    gc->IsGoingToCarryDRRHammer = true;
    gc->CollectItem(Item::Hammer, kZero);
    EXPECT_TRUE(gc->HasHammer());
    Tap(Key::Q);
    EXPECT_FALSE(gc->HasHammer());
    EXPECT_EQ(gc->SelectedItem(), Item::Nothing);
    EXPECT_TRUE(FindObject("Pickup_HammerDivuro"));
}

TEST_F(Items, AnEnergyBarStacksOnlyAboveTwoHundred) {
    Begin();
    // From 150 the bar only fills up to 200, whereas from 250 it adds a full 200 and gives 450.
    for (const auto& [before, after] : {std::pair{150.0f, 200.0f}, {250.0f, 450.0f}}) {
        player->stamina = before;
        Use(Item::EnergyBar);
        EXPECT_EQ(player->stamina, after);
        EXPECT_EQ(gc->SelectedItem(), Item::Nothing);
    }
    EXPECT_EQ(player->guiltType, "eat");
}

TEST_F(Items, NothingIsUsedWhilePaused) {
    Begin();
    Tap(Key::Escape);
    Use(Item::EnergyBar);
    EXPECT_EQ(gc->SelectedItem(), Item::EnergyBar);
}

TEST_F(Items, AMachineSellsOnlyWithinReach) {
    Begin(R"(<Prefab source="session/VendingMachine" name="BootsMachine" position="0 0 15"/>)");
    Use(Item::Quarter);
    EXPECT_EQ(gc->SelectedItem(), Item::Quarter);
    Walk(1);
    Use(Item::Quarter);
    EXPECT_EQ(gc->SelectedItem(), Item::Boots);
}

TEST_F(Items, EveryLegendaryAppleCostsThreeQuarters) {
    Begin(R"(<Prefab source="session/VendingMachine" name="LegendAppleMachine_3Q" position="0 0 6"/>)");
    // Six payments, not three, show that the count starts afresh: the third and sixth yield an
    // apple, the others leave the slot empty.
    for (int paid = 1; paid <= 6; ++paid) {
        Use(Item::Quarter);
        EXPECT_EQ(gc->SelectedItem(), paid % 3 == 0 ? Item::LegendaryApple : Item::Nothing);
    }
}

TEST_F(Items, TheLegendaryAppleSendsEveryoneAwayForAWhile) {
    Begin("", R"(<Object name="Tovin" active="0"/><Object name="Zuriz"/>)");
    Use(Item::LegendaryApple);
    StepSeconds(33);
    EXPECT_FALSE(The("Zuriz").IsActive());
    StepSeconds(1);
    EXPECT_TRUE(The("Zuriz").IsActive());
    EXPECT_FALSE(The("Tovin").IsActive()) << "the chase has not begun";
}

TEST_F(Items, ASecondFormulaRestartsTheInvisibility) {
    Begin();
    Use(Item::SecretFormula);
    StepSeconds(20);
    Use(Item::SecretFormula);
    // At 40 seconds, 10 are left of the 30 that began at 20. Without the restart it would have
    // ended at 30, and adding both up would leave 20.
    StepSeconds(20);
    EXPECT_TRUE(player->isInvisible);
    EXPECT_EQ(gc->characterTimeText->text, "Invisible for 10 sec");
    StepSeconds(11);
    EXPECT_FALSE(player->isInvisible);
}

}  // namespace
}  // namespace zt
