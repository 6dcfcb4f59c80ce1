/*
 * Plays whole runs in a small school, from the first notebook to the ending, along with pause,
 * cheats and best score. Tests choose the mode through Settings before Begin, since the run starts
 * there, and then press keys, walk or set the controller's fields to reach a later stage quickly.
 * Results are read from the controller, the texts on screen and which objects are active.
 */
#include "engine/render/Atmosphere.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "game/core/Settings.h"
#include "game/session/controller/CheatScript.h"
#include "game/session/exits/EntranceScript.h"
#include "game/session/exits/ExitTriggerScript.h"
#include "game/session/school/NotebookScript.h"
#include "support/SmallSchool.h"

namespace zt {
namespace {

constexpr std::string_view kTwoNotebooks = R"(
    <Prefab source="session/Notebook" name="First" position="0 4 8"/>
    <Prefab source="session/Notebook" name="Second" position="0 4 20"/>)";

class Session : public SmallSchool {
protected:
    void AddEndings() {
        for (const auto& [slot, name] : {std::pair{&gc->badEnding, "bad"},
                                         {&gc->goodEnding, "good"},
                                         {&gc->challengeEnding, "challenge"},
                                         {&gc->cheatedEnding, "cheated"},
                                         {&gc->gEnding, "failed"}}) {
            *slot = CreateObject(name);
            (*slot)->SetActive(false);
        }
    }

    /// From 15 before it, for long enough to get through.
    void WalkInto(const EntranceScript& exit) {
        // The start is taken in the exit's own space, so this works whichever way the exit faces.
        // Walking along its rotation then crosses local z 0, the line that IsPast tests.
        player->SetPosition(WithY(exit.object.ToWorld({0, 0, -15}), 4));
        player->SetRotation(exit.object.Rotation());
        Walk(2.2f);
    }

    bool IsPast(const EntranceScript& exit) const { return exit.object.ToLocal(player->Position()).z > 0; }
};

TEST_F(Session, WithoutProblemsTheSecondNotebookStartsTheChase) {
    Settings::SetBool("NoQuiz", true);
    Begin(kTwoNotebooks);
    Tap(Key::E);
    EXPECT_EQ(gc->notebookCount->text, "1/7");
    EXPECT_FALSE(gc->spoopMode);
    Walk(1);
    Tap(Key::E);
    EXPECT_EQ(gc->notebookCount->text, "2/7");
    EXPECT_TRUE(gc->spoopMode);

    // With 2 of 7 notebooks the exits must hold the player back and must not count as reached.
    for (const auto& exit : {gc->entrance_0, gc->entrance_1}) {
        WalkInto(*exit);
        EXPECT_FALSE(IsPast(*exit));
    }
    EXPECT_EQ(gc->exitsReached, 0);
}

TEST_F(Session, AnEndlessNotebookComesBackOnlyBehindThePlayersBack) {
    Settings::SetBool("NoQuiz", true);
    Settings::SetString("CurrentMode", "endless");
    Settings::SetInt("TypeHud", 0);
    Begin(kTwoNotebooks);
    Tap(Key::E);
    EXPECT_EQ(gc->notebookCount->text, "1 Notebooks");

    NotebookScript& notebook = *The("First").Get<NotebookScript>();
    notebook.respawnTime = 1;
    // The wait of 1 second is over, yet the notebook stays down while the player stands where he
    // took it. Moving him aside brings it back within 1.1 seconds, at its placed height of 4.
    StepSeconds(2);
    EXPECT_FALSE(notebook.up);
    player->SetPosition({70, 4, 0});
    StepSeconds(1.1f);
    EXPECT_EQ(notebook.Position().y, 4);
}

TEST_F(Session, ThreeExitsShutAndTheFourthEndsTheRun) {
    Begin();
    AddEndings();
    gc->ActivateSpoopMode();
    gc->notebooks = gc->maxNotebooks;
    gc->DeactivateLearningGame(nullptr);

    // The repeated entrance_1 is deliberate: an exit that is already shut must not count again, so
    // four walks give 3/4.
    for (const auto& exit : {gc->entrance_1, gc->entrance_1, gc->entrance_0, gc->entrance_3}) {
        WalkInto(*exit);
        EXPECT_FALSE(IsPast(*exit));
    }
    EXPECT_EQ(gc->exitCount->text, "3/4");
    EXPECT_EQ(Atmosphere::Current().ambient, kRed);
    EXPECT_FALSE(gc->badEnding->IsActive());

    WalkInto(*gc->entrance_2);
    EXPECT_EQ(gc->exitsReached, 4);
    EXPECT_TRUE(gc->badEnding->IsActive());
}

TEST_F(Session, TheEndingFollowsHowTheRunWent) {
    struct Case {
        const char* variant;
        int failed;
        bool chased, cheated;
        const char* ending;
    };
    Begin();
    AddEndings();
    // The rows show which condition wins: the Speedy variant over cheating, cheating over seven
    // failed notebooks, and with six failed the chase alone leads to the bad ending. Each ending
    // may appear only once, because it must still be inactive when its turn comes.
    for (const Case& run : {Case{"Normal", 0, false, false, "good"}, Case{"Normal", 6, true, true, "bad"},
                            Case{"Normal", 7, true, false, "failed"}, Case{"Normal", 7, true, true, "cheated"},
                            Case{"Speedy", 7, true, true, "challenge"}}) {
        Settings::SetString("ModeType", run.variant);
        gc->failedNotebooks = run.failed;
        gc->spoopMode = run.chased;
        CheatScript::cheated = run.cheated;
        EXPECT_FALSE(The(run.ending).IsActive());
        The<ExitTriggerScript>().CheckEnding();
        EXPECT_TRUE(The(run.ending).IsActive()) << run.ending;
    }
}

TEST_F(Session, ThePauseAndTheCheatPanelStopTimeAndExcludeEachOther) {
    // A speed other than 1 shows that closing a panel restores the chosen speed and not just a
    // running clock.
    Settings::SetFloat("TimeSpeed", 1.5f);
    Begin();
    // The second key must do nothing while the first panel is open. If it had opened its own panel
    // instead, the last tap on the opener would not set time going again.
    for (const auto& [opener, other] : {std::pair{Key::Escape, Key::F1}, {Key::F1, Key::Escape}}) {
        Tap(opener);
        Tap(other);
        EXPECT_NE(gc->gamePaused, gc->cheatConsoleActive);
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_FALSE(gc->mouseLocked);
        Tap(opener);
        EXPECT_EQ(Time::Scale(), 1.5f);
        EXPECT_TRUE(gc->mouseLocked);
    }
}

TEST_F(Session, TheCheatPanelSwitchesAndClonesCharacters) {
    Begin("", R"(<Object name="Zuriz"/>)");
    Tap(Key::F1);
    Step();
    const auto click = [&](const char* button) {
        ClickAt(Ui::ScreenCenter(*The("Character9").FindChild(button)).value());
    };
    // Row 9 of the panel and entry 9 of enableTexts both belong to Zuriz. The text names what the
    // next click will do, so it reads "Enable" once he is off.
    click("Switch");
    EXPECT_FALSE(The("Zuriz").IsActive());
    EXPECT_EQ(gc->cheatingConsole->enableTexts.at(9)->text, "Enable Zuriz");
    click("Clone");
    EXPECT_TRUE(FindObject("Zuriz(C.0)"));
    Click("DeleteAll");
    EXPECT_FALSE(FindObject("Zuriz(C.0)"));
    EXPECT_TRUE(CheatScript::cheated);
}

TEST_F(Session, OnlyAnHonestEndlessRunSetsTheBestScore) {
    Settings::SetString("CurrentMode", "endless");
    // The cheated run has to come first. After an honest one the best score would already be 12,
    // and the expected 0 could not be told from a score wrongly kept.
    for (const bool cheated : {true, false}) {
        Begin();
        CheatScript::cheated = cheated;
        gc->notebooks = 12;
        gc->FakeBan = true;  // ends in the error screen, which needs nothing of the run
        player->GetCaught();
        // The reference turns null when the controller goes away with its scene, so the settings
        // are read only after the run is over.
        ASSERT_TRUE(StepUntil([&] { return !gc; }, 2));
        EXPECT_EQ(Settings::GetInt("HighBooks_School", 0), cheated ? 0 : 12);
        EXPECT_EQ(Settings::GetInt("CurrentBooks", 0), 12);
        TakeFailures();
    }
}

}  // namespace
}  // namespace zt
