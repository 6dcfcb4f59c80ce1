/*
 * Times the effects that change how characters move, namely gum and the broom's push, and checks
 * the class timer's text. Each test steps to just before and just after a limit, so a duration
 * that drifts by more than the margin fails.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/scene/World.h"
#include "game/characters/MinorCharacters.h"
#include "game/characters/SodaEffectScript.h"
#include "game/characters/Zude.h"
#include "support/SmallSchool.h"

namespace zt {
namespace {

class PushAndChase : public SmallSchool {
protected:
    // The script's name serves as the object's name and as its component's tag.
    static std::string Walker(std::string_view script, std::string_view position) {
        return format(R"(<Prefab source="characters/Walker" name="{0}" image="guy" position="{1}"><{0}/></Prefab>)",
                      script, position);
    }
};

TEST_F(PushAndChase, TheChaserComesOnSightAndGumSlowsItForTenSeconds) {
    Begin("", Walker("AgentTest", "80 1.64 80"));
    const AgentTest& chaser = The<AgentTest>();
    StepSeconds(0.5f);
    EXPECT_NEAR(Length(chaser.GetVelocity()), 15, 0.1);

    // Gum created on the chaser sticks to it: speed falls to a tenth, 1.5, and the blob travels
    // along until both end.
    Instantiate(PrefabTemplate("characters/Gum"), chaser.Position(), kNoRotation);
    StepSeconds(9);
    EXPECT_NEAR(Length(chaser.GetVelocity()), 1.5, 0.1);
    EXPECT_NEAR(FindObject("Gum Blob")->Position().x, chaser.Position().x, 0.1);
    StepSeconds(1.5f);
    EXPECT_NEAR(Length(chaser.GetVelocity()), 15, 0.1);
    EXPECT_FALSE(FindObject("Gum Blob"));
}

TEST_F(PushAndChase, TheBroomLetsGoAfterFifteenSecondsAndForFive) {
    Begin("", Walker("Guy", "50 1.64 50") + R"(<Prefab source="characters/Davur" position="50 1.64 50"/>)");
    // Standing still keeps him within the broom's reach, so letting go can only come from its
    // timer.
    The<Guy>().SetSpeed(0);
    const SodaEffectScript& guy = *The<Guy>().Get<SodaEffectScript>();
    // The samples fall at 14.5, 19.5 and 20.5 seconds: held, still free, and held again.
    StepSeconds(14.5f);
    EXPECT_TRUE(guy.inSoda);
    StepSeconds(5);
    EXPECT_FALSE(guy.inSoda);
    StepSeconds(1);
    EXPECT_TRUE(guy.inSoda);
}

TEST(ClassTimer, RoundsUpToWholeSeconds) {
    EXPECT_EQ(Zude::TimerText(240), "4:00");
    // 65.4 rounds up to 66 seconds, and 59.2 to 60, which must carry into the minute.
    EXPECT_EQ(Zude::TimerText(65.4f), "1:06");
    EXPECT_EQ(Zude::TimerText(59.2f), "1:00");
}

}  // namespace
}  // namespace zt
