/*
 * Loads each of the two schools and checks that the navigation mesh leads to the places the game
 * relies on: fixed spots, notebooks, pickups, exits and the points characters pick from. Each path
 * starts where the player arrives on the floor in question. The doors are switched off beforehand,
 * because they would cut the paths short.
 */
#include "engine/navigation/Navigation.h"
#include "engine/scene/Codec.h"
#include "game/characters/AILocationSelectorScript.h"
#include "game/items/PickupScript.h"
#include "game/session/Floors.h"
#include "game/session/NearExitTriggerScript.h"
#include "game/session/NotebookScript.h"
#include "support/Game.h"

namespace zt {
namespace {

/// Where the rules put the player and the characters.
constexpr Vec3 kFixedPlaces[] = {
    {5, 0, 0},     {5, 0, -15},   {5, 0, 5},         {5, 0, 10},        {5, 0, 15},           {5, 0, 80},
    {5, 0, 120},   {5, 0, 125},   {10, 0, 160},      {10, 0, 170},      {-41, 0, 304},        {-45, 0, 45},
    {110, 0, 230}, {45, 20, 165}, {-65, 0, -61.14f}, {-106, 0, 274.4f}, {-132.9f, 0, 274.4f},
};

class Schools : public Game, public testing::WithParamInterface<const char*> {
protected:
    /// From where the player arrives on that floor, through doors but not windows.
    static void ExpectReachable(Vec3 place, float within, std::string_view what) {
        // FloorOf counts from 1, hence the subtraction. A height outside the three floors makes
        // at() throw.
        const std::array arrivals{"Tovin Start", "Lower Elevator Call 2", "Upper Elevator Call 2"};
        const NavPath path = Navigation::FindPath(The(arrivals.at(FloorOf(place.y) - 1)).Position(), place);
        ASSERT_FALSE(path.corners.empty()) << what;
        // A path may stop short of its goal, so its last corner is measured against the place.
        // Heights are dropped, since things may lie above the floor.
        EXPECT_LT(Distance(WithY(path.corners.back(), 0), WithY(place, 0)), within)
            << what << " at " << Codec<Vec3>::Print(place);
    }

    template <class T>
    static void ExpectAllReachable(float within) {
        // Without this, a school that had none of these things would pass, as the loop would check
        // nothing.
        EXPECT_FALSE(FindAll<T>(Inactive::Include).empty());
        for (const Ref<T>& thing : FindAll<T>(Inactive::Include))
            ExpectReachable(thing->Position(), within, thing->Name());
    }
};

TEST_P(Schools, EverythingCanBeReached) {
    Load(GetParam());
    // Swinging doors and the playground's door block characters until they may be passed.
    for (const Ref<Object>& door : FindObjectsWithTag("SwingingDoor")) door->SetActive(false);
    Step();

    for (const Vec3 place : kFixedPlaces) ExpectReachable(place, 0.5f, "a fixed place");
    // Things to pick up may lie up to 7 from walkable ground, while the fixed places must be met
    // to within 0.5.
    ExpectAllReachable<NotebookScript>(7);
    ExpectAllReachable<PickupScript>(7);
    ExpectAllReachable<NearExitTriggerScript>(1);
    const auto& picker = The<AILocationSelectorScript>();
    for (const Refs<Object>& points : {picker.hallways, picker.rooms, picker.library}) {
        for (const Ref<Object>& point : points) ExpectReachable(point->Position(), 2, point->Name());
    }
}

INSTANTIATE_TEST_SUITE_P(Both, Schools, testing::Values("School", "School_2"));

}  // namespace
}  // namespace zt
