#include "game/modes/camp/CampPieces.h"
#include "game/modes/camp/CampingPrizeScript.h"
#include "game/modes/camp/CampingScript.h"
#include "game/modes/camp/FireScript.h"
#include "support/Game.h"

namespace zt {
namespace {

using Camp = Game;

TEST(CampLoad, SlowsThePlayerFromTheFourthStickOn) {
    const std::vector<std::pair<int, float>> cases{{0, 0}, {3, 0}, {4, 2.6667f}, {10, 6.2222f}, {40, 7.5897f}};
    for (const auto& [sticks, slowing] : cases) EXPECT_NEAR(CampingScript::StickLoad(sticks), slowing, 1e-3f) << sticks;
}

TEST(CampPrizes, NeverDrawTheLastEntryOfALongerList) {
    EXPECT_EQ(CampingPrizeScript::DrawPrize({7}), 7);
    for (int draw = 0; draw < 200; ++draw) EXPECT_NE(CampingPrizeScript::DrawPrize({1, 2, 3}), 3);
}

TEST_F(Camp, AFieldWithNoRoomLeftStillGivesAPointInsteadOfHanging) {
    Show(R"(<Object name="Wall" layer="KeepClear"><BoxCollider size="100 100 100"/></Object>)");
    const Vec3 point = DrawClearPoint({-10, -10}, {10, 10}, 4, 2);
    EXPECT_GE(point.x, -10);
    EXPECT_LT(point.x, 10);
    EXPECT_EQ(point.y, 4);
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
    EXPECT_NEAR(fire.score - before, 10 * 44 + 10 * 43, 10.0f);

    fire.timer = 0.1f;
    StepSeconds(0.2f);
    EXPECT_TRUE(fire.fireDied);
    EXPECT_TRUE(The("Tovin").IsActiveSelf());
    EXPECT_FALSE(The("Tutor").IsActiveSelf());
}

}  // namespace
}  // namespace zt
