/*
 * Exercises the parts of the game that outlast a scene: notices, error boxes, the abort screen,
 * the log window, commands, launch links and options. Most tests act as a player would, by
 * clicking, typing or setting an option, and then read the visible text or the last logged
 * message. Real time matters in several of them, because notices must run down even when the
 * game's clock stands still. Reported failures are collected with TakeFailures, which tests that
 * provoke them call to count them.
 */
#include "engine/base/Content.h"
#include "engine/base/Strings.h"
#include "engine/render/Display.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Readability.h"
#include "game/core/ApplicationConfigure.h"
#include "game/core/GameSystem.h"
#include "game/core/InputManager.h"
#include "game/core/Settings.h"
#include "support/Game.h"

namespace zt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Core : public Game {
protected:
    std::string lastLogged;
    // Declared after lastLogged on purpose: members are destroyed in reverse order, so the
    // subscription ends before the string it writes to.
    Subscription listening = Log::Written().Subscribe([this](const Log::Entry& entry) { lastLogged = entry.message; });
};

TEST_F(Core, NoticesCountRealTimeAndOutliveTheScene) {
    Time::SetScale(0);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. After 0.3 seconds 3725.2 are left, which
    // still reads 1:02:05 because the fraction is dropped.
    const Ref<EventMessage> timed = InputManager::DisplayEvent("Timed", 3725.5f);
    const Ref<EventMessage> brief = InputManager::DisplayEvent("Brief", 2);
    // An empty message is replaced by a standard sentence, and an endless notice counts up instead
    // of down.
    const Ref<EventMessage> busy = InputManager::DisplayEvent("", kInfinity, &EventMessage::Disappear, "Give up");
    Show("");
    StepSeconds(0.3f);
    EXPECT_TRUE(Shows("1:02:05") && Shows("No message was provided."));
    // Neither the busy count nor the remaining time of a short notice is shown this early. At 10.1
    // seconds the busy count is there.
    EXPECT_FALSE(Shows("Busy for") || Shows("2s"));
    StepSeconds(9.8f);
    // A Ref turns false when its object is destroyed, so this checks that the notice itself is
    // gone.
    EXPECT_FALSE(brief);
    EXPECT_TRUE(Shows("Busy for 10s"));
    ClickAt(Ui::ScreenCenter(*Ui::ShowingText("Give up").at(0)).value());
    StepSeconds(2.1f);
    EXPECT_FALSE(busy);
    EXPECT_TRUE(timed);
    // A minute exactly is still written in seconds; the form with a colon begins at 61.
    EXPECT_EQ(EventMessage::WriteTime(60), "60s");
    EXPECT_EQ(EventMessage::WriteTime(61), "1:01");
}

TEST_F(Core, NoticesAndErrorsStandWhereTheyHideNothingOfTheMenuAtAnySize) {
    const Resolution usual = Display::CurrentResolution();
    Load("MainMenu");
    InputManager::DisplayEvent("Submitting your scores online...", 30);
    InputManager::DisplayException(std::runtime_error("Due to inactivity, you were disconnected."), 30);
    // A usual wide screen, a narrow one and a very wide one move the menu differently against the
    // notices.
    for (const Resolution size : {Resolution{1280, 720}, Resolution{1024, 768}, Resolution{2560, 1080}}) {
        SCOPED_TRACE(size.width);
        Display::SetResolution(size, ScreenMode::Windowed);
        StepSeconds(0.5f);
        EXPECT_TRUE(Shows("Submitting your scores online...") && Shows("Due to inactivity, you were disconnected."));
        EXPECT_THAT(Ui::Unreadable(), IsEmpty());
    }
    // The display is not part of the scene, so the former size is put back for the tests that
    // follow.
    Display::SetResolution(usual, ScreenMode::Windowed);
}

TEST_F(Core, AnErrorBoxWaitsWhileItsDetailsAreRead) {
    // The tag and 147 letters make 150 characters. They must appear as typed, the tag not taken as
    // markup, and end in dots.
    InputManager::DisplayException(Error("<b>" + std::string(147, 'x')), 1);
    Step();
    EXPECT_TRUE(Shows("<b>" + std::string(147, 'x') + "..."));
    Click("Details");
    // Three seconds exceed the box's life of one, so it survives only because reading the details
    // halts its timer. After Back it runs out as usual.
    StepSeconds(3);
    EXPECT_TRUE(Shows("Error: <b>"));
    Click("Back");
    StepSeconds(1.1f);
    EXPECT_FALSE(FindObject("ErrorMessage"));
}

TEST_F(Core, AnAbortShowsItsCodeSilencesPopupsAndQuitsInTheEnd) {
    InputManager::DisplayEvent("Hello", kInfinity);
    GameSystem::AbortApplication("It broke.", "SCHOOL_FAILED_TO_LOAD");
    EXPECT_EQ(TakeFailures().size(), 10);
    StepSeconds(1);
    EXPECT_TRUE(Shows("SCHOOL_FAILED_TO_LOAD\n\nIt broke."));
    // After an abort old notices are hidden and new ones refused, which DisplayEvent shows by
    // returning an empty Ref.
    EXPECT_FALSE(Shows("Hello") || InputManager::DisplayEvent("Again"));
    Click("ShowLog");
    Step(2);
    EXPECT_TRUE(Shows("ERROR CODE: SCHOOL_FAILED_TO_LOAD"));
    // StepUntil returns false when its time runs out: 120 more seconds must not be enough, but 3
    // beyond that must.
    EXPECT_FALSE(StepUntil(Application::IsQuitting, 120));
    EXPECT_TRUE(StepUntil(Application::IsQuitting, 3));
}

TEST_F(Core, TheLogWindowTakesCommandsAndCollapsesRepeats) {
    // Only neighbours collapse: the first two A become one, while the last stays because another
    // message stands between. The tag has to show as plain text.
    for (const char* message : {"A", "A", "<b>B", "A"}) Log::Info(message);
    Tap(Key::F8);
    Step(2);
    Click("Collapse");
    Click("Command");
    Step();
    Act(Input::TextEvent{"help"});
    Tap(Key::Return);
    Step();
    EXPECT_TRUE(Shows("A\n<b>B\nA\nhelp\nCommands:"));
    EXPECT_FALSE(Shows("A\nA"));
    Tap(Key::F8);
    EXPECT_FALSE(Shows("Console"));
}

TEST_F(Core, CommandsAnswer) {
    // An empty extra scene gives the load and unload commands something harmless to work on.
    Content::Mount({{"scenes/Extra.xml", "<Scene/>"}});
    // The order matters, as Extra must be loaded before it can be unloaded. Each answer is matched
    // as a part of the last logged message. Spacing counts inside a command, so "scene  list" is
    // unknown, while the text to log keeps its double space; case is ignored in the setting's line
    // but not in HELP.
    for (const auto& [command, answer] : std::vector<std::pair<std::string, std::string>>{
             {"HELP", "The command HELP does not exist."},
             {"console log a  b", "a  b"},
             {"console log", "Please type a message"},
             {"scene  list", "Unknown scene command."},
             {"scene list", "MM_Disconnected"},
             {"scene load", "Please type a scene to load."},
             {"scene load Extra add", "Loaded scenes will not unload"},
             {"scene unload Extra", "Unloading scene Extra..."},
             {"scene unload My Scene", "The scene 'My Scene' is not loaded."},
             {"SET MP-PRELOADLEVELS TRUE ", "will be pre-loaded"},
         }) {
        GameSystem::SendCommand(command);
        EXPECT_THAT(lastLogged, HasSubstr(answer));
        // Scene changes take some frames, so they finish before the next command is sent.
        Step(5);
    }
    EXPECT_TRUE(Settings::GetBool("MP-PreloadLevels", false));
    EXPECT_EQ(TakeFailures().size(), 5);
}

TEST_F(Core, LaunchLinksNameARoomARegionAndALobby) {
    struct Case {
        std::string link;
        std::string room;
        bool joins;
        int lobby;
    };
    // The secret reads as a kind, a room, a region and an optional lobby. The region follows the
    // last dash, so "spectate-X-Y-eu" gives room X-Y, and "_coop" gives lobby 1, with -1 for none.
    // A secret without a region, with markup or of excessive length yields no room at all.
    for (const auto& [link, room, joins, lobby] : {
             Case{"zentrope:// _discord/join?secret=join-AB12-eu_coop", "AB12", true, 1},
             Case{"zentrope://_discord/join?secret=spectate-X-Y-eu", "X-Y", true, -1},
             Case{"zentrope://_discord/join?secret=join-ABCDEFGH-us", "ABCDEFGH", false, -1},
             Case{"zentrope://_discord/join?secret=join-AB12", "", false, -1},
             Case{"zentrope://_discord/join?secret=join-<b>-eu", "", false, -1},
             Case{"zentrope://_discord/join?secret=join-" + std::string(500, 'A') + "-eu_comp", "", false, -1},
         }) {
        Relaunch();
        Content::Mount({{"scenes/MM_Connect.xml", "<Scene/>"}});
        InputManager::OnDeepLinkActivated(link);
        Step();
        EXPECT_EQ(std::tie(InputManager::MPID, InputManager::MPJoin, InputManager::MPLobby),
                  std::tie(room, joins, lobby));
        EXPECT_EQ(Scenes::ActiveName() == "MM_Connect", joins) << link;
        // The 1 is merely the fallback for a missing setting, so reading 3 shows that a region is
        // stored.
        EXPECT_EQ(Settings::GetInt("Region", 1), 3);
    }
}

TEST_F(Core, OnlyWebAddressesOpenAndNoSecretIsLogged) {
    std::vector<std::string> opened;
    const Subscription browser =
        Application::Opened().Subscribe([&](const std::string& url) { opened.push_back(url); });
    ApplicationConfigure::openUrlTo("file:///etc/passwd");
    ApplicationConfigure::openUrlTo("https://me:pw@example.org/a@b?session=1");
    // The browser receives the address whole, and the file link does not reach it. The log line
    // drops the user, password and query but keeps the "@" in the path, which belongs to no login.
    EXPECT_THAT(opened, ElementsAre("https://me:pw@example.org/a@b?session=1"));
    EXPECT_EQ(lastLogged, "Opened URL: https://example.org/a@b");
}

TEST_F(Core, OnlyThePlayersFloorIsActiveUnlessTheOptionIsOff) {
    for (const bool optimize : {true, false}) {
        Settings::SetBool("Optimize", optimize);
        Show(R"(<Object name="Main Camera"/><Object name="F1"/><Object name="F2"/><Object name="F3"/>
                <Object name="Optimizer"><GameOptimizer Floor1="/F1" Floor2="/F2" Floor3="/F3"/></Object>)");
        // The heights straddle the border: 19 is still the first floor and 20 already the second.
        // Going from 44 back to 4 checks that floors are switched on again, too. With the option
        // off, each floor stays active at any height.
        for (const auto& [height, floor] : {std::pair(19.0f, "F1"), {20.0f, "F2"}, {44.0f, "F3"}, {4.0f, "F1"}}) {
            The("Main Camera").SetPosition(kUp * height);
            Step();
            for (const std::string_view name : {"F1", "F2", "F3"})
                EXPECT_EQ(The(name).IsActive(), !optimize || name == floor);
        }
    }
}

TEST_F(Core, TheSimplerShadingLastsAsLongAsItsOptionAndItsScene) {
    Show(R"(<Object name="Wall"><MeshRenderer material="walls/hall_1"/><ShadersManager/></Object>)");
    // This reference keeps the material alive after its scene is gone, so that its shader can
    // still be read at the end.
    const MaterialRef wall = The<MeshRenderer>().GetMaterial();
    // The last round leaves the option on, so the final return to Standard can only come from the
    // scene's end.
    for (const bool on : {true, false, true}) {
        Settings::SetBool("1.4Shaders", on);
        EXPECT_EQ(wall->shader, on ? Shader::Diffuse : Shader::Standard);
    }
    Show("");
    EXPECT_EQ(wall->shader, Shader::Standard);
}

}  // namespace
}  // namespace zt
