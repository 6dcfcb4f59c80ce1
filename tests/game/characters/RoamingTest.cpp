/*
 * Lets the characters roam two full school scenes for ten minutes of game time and checks that
 * they stay on the floors and keep moving. An invisible player in debug mode keeps the chase from
 * ending the run. A second test needs no roaming: it asks navigation whether the paths that wind
 * and Vudi use are free of bends. Both run once for each scene.
 */
#include <map>

#include "engine/navigation/NavAgent.h"
#include "game/characters/NPC.h"
#include "game/characters/PrizeRobot.h"
#include "game/characters/VudiScript.h"
#include "game/characters/Wind.h"
#include "game/session/Floors.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/player/PlayerScript.h"
#include "support/Game.h"

namespace zt {
namespace {

class Roaming : public Game, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        Load(GetParam());
        GameControllerScript& gc = The<GameControllerScript>();
        gc.notebooks = 2;
        gc.debugMode = gc.player->isInvisible = true;
        gc.ActivateSpoopMode();
        StepSeconds(1);
    }

    // The agent's base offset is taken off to get from its position to its feet. Obstacles are
    // ignored, so a character beside one still counts as on the floor. The last condition catches
    // one that floats above the ground of its own floor.
    static bool IsOnAFloor(const NPC& character) {
        const Vec3 feet = character.Position() - kUp * character.MyAgent().baseOffset;
        const auto nearest = Navigation::NearestPoint(feet, Navigation::kSnapReach, Obstacles::Ignore);
        return nearest && Distance(*nearest, feet) < 1 && feet.y - GroundOf(character.GetFloor()) < 1;
    }

    // Two corners are just the start and the end; a third would mean a bend. A path can also be
    // incomplete and stop short, so its end is compared with the goal.
    static bool IsStraightWalk(Vec3 from, Vec3 to) {
        const NavPath path = Navigation::FindPath(from, to);
        return path.complete && path.corners.size() == 2 && Distance(path.corners.back(), to) < 1;
    }
};

TEST_P(Roaming, NobodyIsStuckOrLeavesTheFloors) {
    constexpr int kSeconds = 600;
    constexpr int kLongestStay = 120;
    constexpr int kLongestQueue = 300;  // an elevator takes one at a time, and rests after each
    struct Stay {
        // An infinite start makes the first measured distance exceed any limit, so the first
        // second opens a stay at the real position.
        Vec3 place{kInfinity};
        int seconds = 0;
    };
    // The others wait for the player, or for their hour.
    std::map<std::string, Stay> stays{
        {"Tovin", {}},     {"Doctor Divuro", {}}, {"The Test", {}},      {"1st Prize", {}},
        {"5th Prize", {}}, {"Zuriz", {}},         {"Ravozu Rivera", {}}, {"Principal of the School", {}},
        {"Duzeriru", {}},  {"Mrs Zude", {}}};

    for (int second = 0; second < kSeconds; ++second) {
        StepSeconds(1);
        for (const Ref<NPC>& character : FindAll<NPC>()) {
            // Inside an elevator a character may be between floors.
            if (character->usingElevate) continue;
            ASSERT_TRUE(IsOnAFloor(*character)) << character->Name() << " after " << second << " s";
        }
        for (auto& [name, stay] : stays) {
            const Vec3 place = The(name).Position();
            // Distance is taken from where the stay began, not from the last second, so pacing to
            // and fro within 5 still counts as being stuck. Moving further resets the seconds to
            // zero.
            if (Distance(place, stay.place) > 5) stay = {place};
            // The robots rightly stand for as long as the school's power is out.
            if (const Ref<PrizeRobot> robot = The(name).Get<PrizeRobot>(); robot && robot->HasShutdown) continue;
            const NPC& character = *The(name).Get<NPC>();
            const bool queues = character.wantsElevate || character.usingElevate;
            // Fails when the count reaches the limit: 119 seconds in one place pass, 120 do not.
            // The longer limit applies only while the character waits for or uses an elevator.
            ASSERT_LT(++stay.seconds, queues ? kLongestQueue : kLongestStay)
                << name << " at " << place.x << " " << place.y << " " << place.z;
        }
    }
}

TEST_P(Roaming, WindAndVudiHaveStraightHalls) {
    const Refs<WindElement> winds = FindAll<WindElement>();
    const Refs<VudiTriggerScript> zones = FindAll<VudiTriggerScript>();
    // With an empty list the loops below would pass without checking anything.
    ASSERT_FALSE(winds.empty() || zones.empty());
    for (const Ref<WindElement>& wind : winds) {
        const Vec3 spot = wind->object.Parent()->Position();
        EXPECT_TRUE(IsStraightWalk(spot, spot + wind->object.Forward() * 30.0f)) << wind->object.FullPath();
    }
    for (const Ref<VudiTriggerScript>& zone : zones) {
        EXPECT_TRUE(IsStraightWalk(zone->Position(), zone->goTarget->Position())) << zone->Name();
    }
}

INSTANTIATE_TEST_SUITE_P(Both, Roaming, testing::Values("School", "School_2"));

}  // namespace
}  // namespace zt
