/*
 * Lays three pickups in a row ahead of the player in a small school and presses the key to see
 * what each press takes.
 */
#include "game/core/Settings.h"
#include "support/SmallSchool.h"

namespace zt {
namespace {

class Pickups : public SmallSchool {
protected:
    void SetUp() override {
        Begin(R"xml(<Prefab source="items/Pickup" name="Pickup_Soda" position="0 4 5"/>
                    <Prefab source="items/Pickup" name="Pickup_Quarter (2)" position="0 4 8"/>
                    <Prefab source="items/Pickup" name="Pickup_Tape" position="0 4 10"/>)xml");
    }
};

TEST_F(Pickups, OnePressTakesOneItemWithinReach) {
    Tap(Key::E);
    EXPECT_FALSE(gc->HasItem(Item::Quarter));
    // The first press took the soda alone. Of these two, one takes the quarter, while the tape,
    // farthest away, stays out of reach.
    for (int press = 0; press < 2; ++press) {
        Step();
        Tap(Key::E);
    }
    EXPECT_EQ(gc->item, (std::array<Item, kSlotCount>{Item::Soda, Item::Quarter}));
}

TEST_F(Pickups, OneThatCannotBeSwappedStaysWhereItIs) {
    Settings::SetString("ModeType", "Grapple");
    // With each slot holding a hook in this mode, the soda finds neither an empty slot nor one to
    // swap with.
    gc->item.fill(Item::GrapplingHook);
    Tap(Key::E);
    EXPECT_TRUE(The("Pickup_Soda").IsActive());
}

}  // namespace
}  // namespace zt
