/*
 * Checks the camping mode on two levels: the stick load and the prize draw through plain static
 * calls, the rest in a stepped scene. The tests of the whole camp load CampScene and then either
 * measure where its pieces lie or move sticks and set the fire by hand. Sticks are counted in
 * CampingScript and turned into burning time by FireScript, so the fire test works on both
 * objects.
 */
#include "engine/physics/Physics.h"
#include "game/modes/camp/CampPieces.h"
#include "game/modes/camp/CampingPrizeScript.h"
#include "game/modes/camp/CampingScript.h"
#include "game/modes/camp/FireScript.h"
#include "support/Game.h"

namespace zt {
namespace {

using Camp = Game;

std::vector<Vec3> SticksAndTraps() {
    std::vector<Vec3> pieces;
    for (const Ref<WoodPickupScript>& stick : FindAll<WoodPickupScript>()) pieces.push_back(stick->Position());
    for (const Ref<TrapScript>& trap : FindAll<TrapScript>()) pieces.push_back(trap->Position());
    return pieces;
}

TEST(CampLoad, SlowsThePlayerFromTheFourthStickOn) {
    // Three sticks still cost nothing and the fourth costs 2.6667 at once. After that the load
    // levels off: going from 10 sticks to 40 adds less than 1.4.
    const std::vector<std::pair<int, float>> cases{{0, 0}, {3, 0}, {4, 2.6667f}, {10, 6.2222f}, {40, 7.5897f}};
    for (const auto& [sticks, slowing] : cases) EXPECT_NEAR(CampingScript::StickLoad(sticks), slowing, 1e-3f) << sticks;
}

TEST(CampPrizes, NeverDrawTheLastEntryOfALongerList) {
    // In a list of one the only entry is also the last, and it must still be drawn.
    EXPECT_EQ(CampingPrizeScript::DrawPrize({7}), 7);
    for (int draw = 0; draw < 200; ++draw) EXPECT_NE(CampingPrizeScript::DrawPrize({1, 2, 3}), 3);
}

TEST_F(Camp, AFieldWithNoRoomLeftStillGivesAPointInsteadOfHanging) {
    // The box is far larger than the 20 by 20 field, so no draw can find a clear spot and the
    // search has to give up by itself.
    Show(R"(<Object name="Wall" layer="KeepClear"><BoxCollider size="100 100 100"/></Object>)");
    const Vec3 point = DrawClearPoint({-10, -10}, {10, 10}, 4, 2);
    EXPECT_GE(point.x, -10);
    EXPECT_LT(point.x, 10);
    EXPECT_EQ(point.y, 4);
}

TEST_F(Camp, NoStickOrTrapLiesInsideATree) {
    Load("CampScene");
    StepSeconds(0.1f);
    const std::vector<Vec3> pieces = SticksAndTraps();
    const Refs<TreeScript> trees = FindAll<TreeScript>();
    // Without these two counts an empty scene would pass, as the loops below would check nothing.
    ASSERT_GT(trees.size(), 50u);
    ASSERT_GT(pieces.size(), 50u);
    for (const Ref<TreeScript>& tree : trees) {
        for (const Vec3 piece : pieces) {
            // Heights are flattened to 0, so this is the distance along the ground.
            EXPECT_GT(Distance(WithY(piece, 0), WithY(tree->Position(), 0)), tree->separateDistance)
                << piece.x << " " << piece.z;
        }
    }
}

TEST_F(Camp, TheWoodsLeaveTheFiresideAndTheBusStopFree) {
    Load("CampScene");
    StepSeconds(0.1f);
    std::vector<Vec3> pieces = SticksAndTraps();
    for (const Ref<TreeScript>& tree : FindAll<TreeScript>()) pieces.push_back(WithY(tree->Position(), 4));
    ASSERT_GT(pieces.size(), 100u);
    const Object& clearing = The("Clearing");
    for (const Vec3 piece : pieces) {
        for (const Ref<Collider>& touched : Physics::OverlapSphere(piece, 0.1f)) {
            EXPECT_FALSE(touched->object.IsInside(clearing))
                << touched->object.Name() << " " << piece.x << " " << piece.z;
        }
    }
}

TEST_F(Camp, OnePressPicksUpOneOfTwoSticksInLine) {
    Load("CampScene");
    StepSeconds(0.1f);
    const Refs<WoodPickupScript> sticks = FindAll<WoodPickupScript>();
    ASSERT_GE(sticks.size(), 2u);
    const Vec3 eye = The("Player").Position();
    const Vec3 ahead = The("Player").Forward();
    // Both sticks lie on the line of sight, 4 and 8 units away. A press that went on past the
    // nearer one would take the count to 2.
    sticks.at(0)->object.SetPosition(eye + 4.0f * ahead);
    sticks.at(1)->object.SetPosition(eye + 8.0f * ahead);
    Step();
    Tap(Key::E);
    StepSeconds(0.1f);
    EXPECT_EQ(The<CampingScript>().sticks, 1);
    EXPECT_TRUE(sticks.at(1)->IsActiveAndEnabled());
}

TEST_F(Camp, TheFireBurnsDownScoresAndDiesIntoTheHeadTeacher) {
    Load("CampScene");
    FireScript& fire = The<FireScript>();
    CampingScript& camp = The<CampingScript>();
    camp.AddSticks(2);
    fire.WoodInFire();
    EXPECT_EQ(camp.sticks, 0);
    EXPECT_NEAR(fire.timer, 46, 0.5f);  // 30 at the start, 8 a stick
    const float before = fire.score;
    StepSeconds(2.05f);
    // Two gains fall into 2.05 seconds, ten times 44 and ten times 43, so 870 in all. The
    // tolerance of 10 lets one of them be a second off.
    EXPECT_NEAR(fire.score - before, 10 * 44 + 10 * 43, 10.0f);

    // With a tenth of a second left, the fire runs out inside the next 0.2 seconds.
    fire.timer = 0.1f;
    StepSeconds(0.2f);
    EXPECT_TRUE(fire.fireDied);
    EXPECT_TRUE(The("Tovin").IsActiveSelf());
    EXPECT_FALSE(The("Tutor").IsActiveSelf());
}

}  // namespace
}  // namespace zt
