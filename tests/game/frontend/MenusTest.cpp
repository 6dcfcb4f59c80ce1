/*
 * Drives the menu scenes through stored settings, clicks, keys and a launch link, and checks the
 * texts shown, the scene reached and the settings left behind. Settings a scene depends on are
 * written before it is loaded. The last fixture also runs a test server and gives the game its
 * address, so that a stored session is checked by a real request.
 */
#include "engine/net/WebRequest.h"
#include "engine/scene/Scenes.h"
#include "game/core/InputManager.h"
#include "game/core/Settings.h"
#include "game/frontend/MainMenu.h"
#include "game/online/AccountManager.h"
#include "support/Game.h"
#include "support/TestServer.h"

namespace zt {
namespace {

// A zero is dropped only as a whole last part: 3.0.2 keeps its middle zero and 3.10.0 becomes
// V3.10, not V3.1. Amounts are cut, not rounded, so 1999 gives 1.9K.
TEST(MenuTexts, VersionsLoseOnlyTrailingZerosAndCoinsAreCut) {
    EXPECT_EQ(ModVersionCheck::LabelOf({3, 0, 2}), "V3.0.2");
    EXPECT_EQ(ModVersionCheck::LabelOf({3, 10, 0}), "V3.10");
    EXPECT_EQ(CoinScript::AbbreviateNumber(999), "999");
    EXPECT_EQ(CoinScript::AbbreviateNumber(1999), "1.9K");
    EXPECT_EQ(CoinScript::AbbreviateNumber(2'500'000), "2.5M");
}

using Menus = Game;

TEST_F(Menus, AnAccountNameIsNeverMarkup) {
    Settings::SetString("Account", "<size=900>big");
    Load("Warning");
    StepSeconds(0.5f);
    EXPECT_TRUE(Shows("Welcome, <size=900>big!"));
}

TEST_F(Menus, AcceptingTheShopPromptStartsTheFade) {
    Load("MainMenu");
    The<CoinScript>().Buy();
    Step();
    Click("OK");
    StepSeconds(0.5f);
    EXPECT_FALSE(Shows("Go to shop?"));
    EXPECT_TRUE(The("Cover").IsActive());
}

TEST_F(Menus, TheModeHelpFollowsTheKeysAsWellAsTheMouse) {
    Load("Starter");
    ASSERT_TRUE(StepUntil([] { return Shows("Today's lesson"); }, 5));
    StepSeconds(0.5f);
    PointAt(CenterOf("Story"));
    EXPECT_TRUE(Shows("Collect seven notebooks"));
    // The pointer still rests on Story while the keys move the selection, so the help has to
    // follow whichever input came later.
    Tap(Key::DownArrow);
    Tap(Key::DownArrow);
    EXPECT_TRUE(Shows("The notebooks never run out")) << "of the card under the mouse and the selected one, the later";
    PointAt(CenterOf("Speedy"));
    EXPECT_TRUE(Shows("Nine notebooks"));
}

TEST_F(Menus, ALaunchLinkGivesARoomUnlessItIsMarkup) {
    // The room name holds a hyphen itself, so it runs up to the last hyphen of the secret:
    // "MY-ROOM" from "join-MY-ROOM-eu_comp". The "_comp" ending selects the competitive lobby.
    EXPECT_TRUE(InputManager::TakeLaunchLink("zentrope://_discord/join?secret=join-MY-ROOM-eu_comp"));
    EXPECT_EQ(InputManager::MPID, "MY-ROOM");
    EXPECT_EQ(InputManager::MPLobby, InputManager::kCompetitiveLobby);
    // The manager is up long before the start-up reads the link, so the lobby must find the join pending.
    EXPECT_TRUE(InputManager::MPJoin);
    EXPECT_FALSE(InputManager::TakeLaunchLink("zentrope://_discord/join?secret=join-<b>-eu"));
    // The flag is static and would otherwise still ask for a join in later tests.
    InputManager::MPJoin = false;
}

TEST_F(Menus, AReturningPlayerIsGreetedOnceAndLosesOldScores) {
    // Having the older first-use key without the newer one is what marks a returning player here.
    Settings::DeleteKey("GameFirstUse3");
    Settings::SetString("GameFirstUse2", "_");
    Settings::SetInt("HighBooks", 9);
    Load("Loading");
    ASSERT_TRUE(StepUntil([] { return Shows("WELCOME TO V3!"); }, 2));
    StepSeconds(0.3f);
    ClickAt(Ui::ScreenCenter(*Ui::ShowingText("OK").at(0)).value());
    EXPECT_TRUE(StepUntil([] { return Scenes::ActiveName() == "Warning"; }, 3));
    EXPECT_FALSE(Settings::HasKey("HighBooks"));
}

// TestServer stands first among the bases, so the server is constructed by the time its address is
// passed to Game, and it is destroyed after the game.
class StartUpOnline : protected TestServer, public Game {
protected:
    StartUpOnline() : Game(Address()) {}

    void LaunchWith(const std::string& session) {
        Settings::SetString("GameFirstUse3", "_");
        Settings::SetString("Account", "ada");
        Settings::SetString("AccountSession", session);
        Load("Loading");
        // Replies take real time, so pending requests are waited for before each look at the
        // active scene.
        const auto arrived = [] {
            WebRequest::WaitForAll(1);
            return Scenes::ActiveName() == "Warning";
        };
        EXPECT_TRUE(StepUntil(arrived, 10));
    }
};

TEST_F(StartUpOnline, AStoredSessionIsCheckedAndNeverLogged) {
    LaunchWith(NewSession("ada"));
    EXPECT_EQ(AccountManager::getUsername(), "ada");
    StepSeconds(0.5f);
    EXPECT_TRUE(Shows("Welcome, ada"));

    // A session the server did not issue is dropped from the settings. One failure is reported,
    // and its text must not repeat the session.
    LaunchWith("forged-session");
    EXPECT_FALSE(Settings::HasKey("AccountSession"));
    EXPECT_THAT(TakeFailures(), testing::ElementsAre(testing::Not(testing::HasSubstr("forged-session"))));
    // The account data is held statically, so it is cleared before another test runs.
    AccountManager::ClearData();
}

}  // namespace
}  // namespace zt
