#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/session/controller/CheatScript.h"
#include "support/SmallSchool.h"

namespace zt {
namespace {

/// A student's machine in a multiplayer game, with no connection.
class SharedRun : public SmallSchool {
protected:
    SharedRun() {
        Begin(R"(<Object name="Room"><Client/><MultiplayerManager/></Object>)", R"(<Object name="Duzeriru"/>)");
    }
};

TEST_F(SharedRun, ThePauseHoldsThePlayerButNotTime) {
    Tap(Key::Escape);
    const Vec3 start = player->Position();
    Walk(1);
    EXPECT_EQ(player->Position(), start);
    EXPECT_EQ(Time::Scale(), 1);
    Tap(Key::Escape);
    Walk(1);
    EXPECT_GT(player->Position().z, start.z + 9);
}

TEST_F(SharedRun, AnEndlessItemCoolsDownBetweenUses) {
    gc->infiniteItems = true;
    gc->ItemCooldownDuration = 5;
    Use(Item::Nametag);
    StepSeconds(2);
    Tap(Key::R);
    EXPECT_LT(player->NoFacultyAlert, 29);
    EXPECT_EQ(gc->itemText->text, "Cooldown for 3s");
    StepSeconds(3);
    EXPECT_EQ(gc->itemText->text, "Faculty Nametag");
    Tap(Key::R);
    EXPECT_GT(player->NoFacultyAlert, 29);
}

TEST_F(SharedRun, AnUnsupportedItemIsTakenAway) {
    Use(Item::SecretFormula);
    EXPECT_FALSE(player->isInvisible);
    EXPECT_EQ(gc->SelectedItem(), Item::Nothing);
    EXPECT_THAT(TakeFailures(), testing::ElementsAre("Attempt to use an unsupported item: Secret Formula"));
}

TEST_F(SharedRun, TheCheatPanelShutsButItsListStaysUsable) {
    gc->cheatConsole->SetActive(true);
    gc->cheatConsoleActive = true;
    Step();
    EXPECT_FALSE(gc->cheatConsole->IsActive());
    EXPECT_FALSE(gc->cheatConsoleActive);
    gc->SetAllCharacters(false);
    EXPECT_FALSE(The("Duzeriru").IsActive());
    EXPECT_FALSE(CheatScript::cheated);
}

}  // namespace
}  // namespace zt
