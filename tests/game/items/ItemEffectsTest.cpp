/*
 * Obtains and uses items in the school and checks what they do to the player, the doors, the
 * characters and the scene. An item is had either as a player gets it, by pickup or machine, or
 * written straight into the selected slot. One table takes every item through getting, preparing,
 * using and checking, while the later tests follow single effects over time. Tests place the
 * player relative to scene objects and step time themselves, so distances and waits depend on
 * where a character or object was put first.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RichText.h"
#include "game/characters/TovinScript.h"
#include "game/items/AlarmClockScript.h"
#include "game/items/BANANAPEELAAAA.h"
#include "game/items/Clouds.h"
#include "game/items/GrapplingHook.h"
#include "game/items/SpinFacultyNametag.h"
#include "game/session/doors/DoorScript.h"
#include "game/session/doors/SwingingDoor.h"
#include "support/QuietSchool.h"

namespace zt {
namespace {

class ItemEffects : public QuietSchool {
protected:
    ItemEffects() { Enter(); }

    /// Takes it off the school's floor, or buys it from a machine, as a player would.
    void Obtain(Item item) {
        // Items listed here are bought with a quarter, the others are picked up from the floor.
        // The quarter goes into slot 0, which must be the selected slot, since UseItem spends the
        // selected item.
        static const std::map<Item, std::string_view> kMachines{{Item::GrapplingHook, "GrapplingMachine"},
                                                                {Item::PortalPoster, "PortalMachine"},
                                                                {Item::ChalkEraser, "ChalkMachine"},
                                                                {Item::BananaPeel, "BananaMachine"}};
        if (kMachines.contains(item)) {
            gc->GetItem(0, Item::Quarter);
            Face(The(kMachines.at(item)));
            gc->UseItem();
        } else {
            const Object& pickup = *FindObject(InfoOf(item).objectName);
            // Furniture may take up some of the sides.
            for (int side = 0; side < 4 && pickup.IsActive(); ++side) {
                // The offset is turned along with the view, so from each of the four sides the
                // player stands 4 units off and faces the pickup. The loop ends as soon as the
                // pickup turns inactive, which means it was taken.
                const float yaw = 90.0f * static_cast<float>(side);
                StandAt(pickup, FromYaw(yaw) * Vec3(0, 0, -4), yaw);
                Interact();
            }
        }
        // A failed ASSERT leaves this helper alone; the caller carries on with its own checks.
        ASSERT_EQ(gc->SelectedItem(), item);
    }

    /// Some tiles of straight hall lie ahead.
    void StandInHall(float along = 0) { StandAt(The("Tovin Start"), {0, 0, along}); }

    // Whatever the selected slot held is replaced, so a test can go on without emptying it.
    void Use(Item item) {
        gc->GetItem(gc->itemSelected, item);
        gc->UseItem();
    }

    /// He stands that far ahead of the player, and takes no step of his own.
    TovinScript& SummonTovin(float distance) {
        gc->debugMode = true;
        gc->tovin->SetActive(true);
        Step();
        TovinScript& tovin = *gc->tovinScrpt;
        // Only his place on the floor comes from the player's view; he keeps his own height.
        tovin.SetPosition(WithY(player->Position() + player->object.Forward() * distance, tovin.Position().y));
        tovin.timeToMove = kInfinity;
        Step();
        return tovin;
    }

    float DistanceTo(const Component& other) const { return Distance(player->Position(), other.Position()); }
};

TEST_F(ItemEffects, EveryItemCanBeHadInTheSchoolAndDoesItsWork) {
    // The prepare step runs with the item already in hand, and worked is asked one step after the
    // use. Items that must remain in the slot say false for isUsedUp; the rest rely on the
    // default.
    struct Case {
        Item item;
        std::function<void()> prepare;
        std::function<bool()> worked;
        bool isUsedUp = true;
    };
    auto& door = *The("Math Door 1").Get<DoorScript>();
    auto& swinging = The<SwingingDoor>();
    const auto walls = FindAll<MeshRenderer>();
    // The poster's wall must be white brick and not tagged as boundary. The search result is
    // dereferenced unchecked, so the school has to contain one.
    const MeshRenderer& wall = **std::ranges::find_if(walls, [](const Ref<MeshRenderer>& one) {
        return Contains(one->GetMaterial().Name(), "WhiteBrickWall") && one->object.tag != "BoundaryWall";
    });
    const auto inHall = [&] { StandInHall(); };
    const auto atDoor = [&] { Face(door.object); };
    const auto atSwinging = [&] { Face(swinging.object, 8); };
    const auto roped = [&] { player->ActivateJumpRope(); };
    // Returns a function rather than an answer, so the object is looked up after the use and not
    // while the table is being built.
    const auto exists = [](std::string_view name) { return [name] { return static_cast<bool>(FindObject(name)); }; };
    const auto tapePlays = [](std::string_view name) {
        return [name] { return The(name).Get<AudioSource>()->IsPlaying(); };
    };
    // Preparations put the effect out of reach first, so that only the item can bring it about:
    // the whistle's row stops the audio device, and the keys' row locks the door. The door lock
    // needs a bought door, hence BuyDoor before it.
    const Case cases[] = {
        {Item::EnergyBar, inHall, [&] { return player->stamina > 190; }},
        {Item::DoorSale, [&] { gc->notebooks = 2, atSwinging(); }, [&] { return swinging.coinDoor; }},
        {Item::DoorLock, [&] { swinging.BuyDoor(), atSwinging(); }, [&] { return swinging.bDoorLocked; }},
        {Item::Keys, [&] { door.LockDoor(99), atDoor(); }, [&] { return !door.bDoorLocked; }},
        {Item::Soda, inHall, exists("Soda Spray")},
        {Item::Quarter, [&] { Face(The("PayPhone")); }, tapePlays("PayPhone")},
        {Item::Tape,
         [&] {
             StandAt(The("TapePlayer"), {4, 0, 0}, -90);
         },
         tapePlays("TapePlayer")},
        {Item::HushOil, atDoor, [&] { return door.silentOpens > 0; }},
        {Item::Scissors, roped, [&] { return !player->jumpRope; }},
        {Item::Pencil, roped, [&] { return !player->jumpRope && player->guiltType == "stabbing"; }},
        {Item::Boots, inHall, [&] { return player->bootsActive; }},
        {Item::Apple, inHall, [&] { return player->PlayerHasApple(); }, false},
        {Item::ClassPass, inHall, [&] { return player->PlayerHasPass(); }, false},
        {Item::HealthKit, [&] { player->health = 50; }, [&] { return player->health > 50; }, false},
        {Item::Whistle, [&] { gc->audioDevice->Stop(); }, [&] { return gc->audioDevice->IsPlaying(); }},
        {Item::SecretFormula, inHall, [&] { return player->isInvisible; }},
        {Item::Nametag, inHall, exists("Faculty Nametag")},
        {Item::Hammer, [&] { inHall(), SummonTovin(8); }, [&] { return gc->tovinScrpt->IsFlatten(); }},
        {Item::AlarmClock, inHall, exists("Alarm Clock")},
        {Item::PortalPoster, [&] { Face(wall.object, 3); }, [&] { return wall.GetMaterial().Name() == "Portal"; }},
        {Item::ChalkEraser, inHall, exists("Cloud Prefab")},
        {Item::BananaPeel, inHall, exists("A Banana Peel")},
        {Item::GrapplingHook, inHall,
         [&] {
             // The hook has to catch first and then let go. Asking only whether the player is free
             // would pass before it had caught anything.
             return StepUntil([&] { return player->Grapple(); }, 2) && StepUntil([&] { return !player->Grapple(); }, 5);
         }},
        {Item::LegendaryApple, inHall, [&] { return player->stamina > 900; }, false},
        {Item::Teleporter, inHall, [&] { return gc->noclipEnabled; }},
    };
    // A new item breaks the build here until it has a row of its own. The one subtracted is
    // Item::Nothing.
    static_assert(std::size(cases) == kItemCount - 1);
    for (const auto& [item, prepare, worked, isUsedUp] : cases) {
        SCOPED_TRACE(InfoOf(item).name);
        // All rows share one school, so slots are emptied between them. What is then held comes
        // from Obtain, and an empty selected slot afterwards means the item was spent.
        for (int slot = 0; slot < kSlotCount; ++slot) gc->LoseItem(slot);
        Obtain(item);
        prepare();
        gc->UseItem();
        Step();
        EXPECT_TRUE(worked());
        EXPECT_EQ(gc->SelectedItem() == Item::Nothing, isUsedUp);
    }
}

TEST_F(ItemEffects, TheClockWindsDownByQuartersAndCallsTheHeadTeacher) {
    StandInHall();
    Use(Item::AlarmClock);
    const Ref<AlarmClockScript> clock = Find<AlarmClockScript>();
    // Winding goes down to the next lower multiple of 15. A time already on a mark loses a full
    // quarter, 45 to 30, and 15 goes round to 60 instead of reaching zero.
    for (const auto& [before, after] : {std::pair{50.f, 45.f}, {45, 30}, {30.1f, 30}, {29, 15}, {15, 60}, {60, 45}}) {
        clock->timeLeft = before;
        clock->WindIt();
        EXPECT_EQ(clock->timeLeft, after) << before;
    }

    const TovinScript& tovin = SummonTovin(30);
    // With the player invisible, his destination can be put down to the clock rather than to
    // having seen the player.
    player->isInvisible = true;
    clock->timeLeft = 0.1f;
    // The clock runs out within these 0.2 s. Heights are levelled below, since only the place on
    // the floor counts.
    StepSeconds(0.2f);
    EXPECT_LT(Distance(WithY(tovin.Destination(), 0), WithY(clock->Position(), 0)), 1);
    StepSeconds(3.3f);
    // The reference turns false once its object is destroyed.
    EXPECT_FALSE(clock);
}

TEST_F(ItemEffects, SodaAndPeelsCarryCharactersAway) {
    for (const Item item : {Item::Soda, Item::BananaPeel}) {
        SCOPED_TRACE(InfoOf(item).name);
        StandInHall();
        const TovinScript& tovin = SummonTovin(15);
        const Vec3 start = tovin.Position();
        Use(item);
        StepSeconds(1.5f);
        // He takes no step of his own, so the distance is the item's doing; the spray must carry
        // him much farther than the peel in the same 1.5 s.
        EXPECT_GT(Distance(start, tovin.Position()), item == Item::Soda ? 10 : 2);
    }
}

TEST_F(ItemEffects, APeelCarriesThePlayerToAWallAndIsGone) {
    StandInHall();
    Use(Item::BananaPeel);
    const Ref<BANANAPEELAAAA> peel = Find<BANANAPEELAAAA>();
    StepSeconds(1);
    EXPECT_NEAR(DistanceTo(*peel), 20, 2);

    Hold(Key::W);
    ASSERT_TRUE(StepUntil([&] { return player->SlidingOnBananaPeel; }, 3));
    // The key is let go before the speed is measured, so the 28 comes from the slide and not from
    // walking.
    Hold(Key::W, false);
    Step(5);
    EXPECT_NEAR(player->MovingMagintude(), 28, 1);
    EXPECT_TRUE(StepUntil([&] { return !peel; }, 15));
    EXPECT_FALSE(player->SlidingOnBananaPeel);
}

TEST_F(ItemEffects, ACloudHidesThePlayerUntilItSettles) {
    StandInHall(10);
    Use(Item::ChalkEraser);
    // The eye is fixed before the player backs off, so it does not move along with the player.
    const Vec3 eye = player->Position() + player->object.Forward() * 15.0f;
    Hold(Key::S);
    StepSeconds(1);
    Hold(Key::S, false);
    // The cloud stays behind, yet it still blocks the view with the player more than 8 units away
    // from it.
    EXPECT_GT(DistanceTo(The<Clouds>()), 8);
    EXPECT_FALSE(NPC::HasLineOfSight(eye, *player));

    // Ends the cloud's time at once. Sight is back 2.2 s later, and the object is gone 3 s after
    // that.
    The<Clouds>().Duration = 0;
    StepSeconds(2.2f);
    EXPECT_TRUE(NPC::HasLineOfSight(eye, *player));
    StepSeconds(3);
    EXPECT_FALSE(Find<Clouds>());
}

TEST_F(ItemEffects, AHookReelsThePlayerInOrSnaps) {
    StandInHall();
    const Vec3 start = player->Position();
    Use(Item::GrapplingHook);
    // The hook's object disappears at the end of the pull. The distance covered and the absence of
    // "Break!" tell a finished pull from a snapped one.
    ASSERT_TRUE(StepUntil([] { return !Find<GrapplingHook>(); }, 10));
    EXPECT_GT(Distance(start, player->Position()), 30);
    EXPECT_FALSE(FindObject("Break!"));

    StandInHall();
    Use(Item::GrapplingHook);
    ASSERT_TRUE(StepUntil([&] { return player->Grapple(); }, 5));
    // The comma puts the player back at the start before each check, so the pull cannot bring the
    // player in and the hook has to snap.
    EXPECT_TRUE(StepUntil([&] { return player->SetPosition(start), static_cast<bool>(FindObject("Break!")); }, 5.5f));
    EXPECT_FALSE(player->Grapple());
}

TEST_F(ItemEffects, TheTeleporterJumpsADozenTimes) {
    Use(Item::Teleporter);
    int jumps = 0;
    Vec3 last = player->Position();
    ASSERT_TRUE(StepUntil(
        [&] {
            // The exchange stores the new position and yields the previous one, so this measures
            // the move since the last check. Moves of up to one unit are not counted as jumps.
            if (Distance(std::exchange(last, player->Position()), player->Position()) > 1) ++jumps;
            return !gc->noclipEnabled;
        },
        7));
    EXPECT_GE(jumps, 9);  // a place may be drawn twice running
    EXPECT_LE(jumps, 15);
}

TEST(Nametag, ShowsTheNameLiterallyInTheTagsColour) {
    // All five characters of the name must survive; read as markup, the tag would vanish and leave
    // two.
    const auto letters = RichText::Parse(SpinFacultyNametag::HasNameTag("<b>Al", "CREATOR"));
    ASSERT_EQ(letters.size(), 5);
    EXPECT_EQ(letters.back().style.color, Color::FromHtml("#2fad42"));
    EXPECT_EQ(RichText::Strip(SpinFacultyNametag::HasNameTag("Al", "staff")), "Al");
}

}  // namespace
}  // namespace zt
