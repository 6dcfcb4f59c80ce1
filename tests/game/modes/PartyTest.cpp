/*
 * Plays the school in its party mode, from the dressed halls to the broken ending. The PartyRun
 * fixture sets the mode, loads the school and keeps Festoria and the game controller. Most tests
 * call the party's own steps directly, and their order matters: the candle's Glitch has to come
 * before GlitchBook has any effect. Others reach exits, enter the wall's code or run the ending's
 * changes, and then read the HUD texts and the state of objects.
 */
#include <map>

#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/core/AchievementManager.h"
#include "game/core/Settings.h"
#include "game/items/PickupScript.h"
#include "game/learning/MathBalloon.h"
#include "game/modes/FT_Button.h"
#include "game/modes/FT_ButtonManager.h"
#include "game/modes/FT_SpoopBalloon.h"
#include "game/modes/FT_SpoopManager.h"
#include "game/modes/Festoria.h"
#include "game/saves/SaveSystemStopper.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/elevators/ElevatorScript.h"
#include "game/session/exits/EntranceScript.h"
#include "game/session/exits/NearExitTriggerScript.h"
#include "game/session/player/PlayerScript.h"
#include "game/session/school/Decorations.h"
#include "support/Game.h"

namespace zt {
namespace {

/// The school dressed for the party, with nobody about.
class PartyRun : public Game {
protected:
    // The settings come before the load because the school is dressed according to them. A failed
    // assertion here keeps the test body from running, so the tests may use `party` and `gc`
    // without checking.
    void SetUp() override {
        Settings::SetString("ModeType", "FT");
        Settings::SetString("CurrentMode", "story");
        Load("School");
        Step(2);
        party = Festoria::Instance;
        ASSERT_TRUE(party);
        gc = party->gc;
        gc->debugMode = true;
    }

    // Only an exact name counts, so a numbered copy would not be included.
    static size_t Count(std::string_view name) {
        const Refs<PickupScript> pickups = FindAll<PickupScript>();
        return std::ranges::count_if(pickups, [name](const Ref<PickupScript>& found) { return found->Name() == name; });
    }

    Ref<Festoria> party;
    Ref<GameControllerScript> gc;
};

TEST_F(PartyRun, DressesTheSchoolAndClosesItsUpperFloor) {
    EXPECT_EQ(gc->player->Position(), Vec3(5, 4, 0));
    EXPECT_FALSE(gc->player->Gravity);
    EXPECT_TRUE(Find<ElevatorScript>()->unavailable);
    EXPECT_FALSE(FindObject("NoQuizNotebook2"));
    EXPECT_EQ(Count("Pickup_Whistle") + Count("Pickup_Teleporter") + Count("Pickup_Key"), 0) << "all became presents";
    EXPECT_GE(Count("Pickup_Present"), 20);
    EXPECT_EQ(FindObject("Davur Avave")->GetInChildren<Sprite>()->GetImage(), party->sprites.at(0));
    for (const Ref<Object>& machine : party->machines) {
        // The look of a machine is on its first child. Soda machines wear a material of their own
        // and the others share one.
        const MaterialRef front = machine->Child(0).Get<MeshRenderer>()->GetMaterial();
        EXPECT_EQ(front, machine->Name() == "SodaMachine" ? party->GACI_SODA : party->GACI) << machine->Name();
    }
    EXPECT_FALSE(FindObject("Ravozu Rivera")) << "not asked";
    EXPECT_FALSE(FindObject("The Test")) << "not asked";
}

TEST_F(PartyRun, TheCandleLiftsThePartyOnceAndSparesOnlyTheMathBalloons) {
    // A stray is a balloon whose object carries no MathBalloon. Those have to go, while the number
    // of math balloons must stay the same.
    const auto strays = [] {
        return std::ranges::count_if(FindAll<Balloon>(), [](const Ref<Balloon>& b) { return !b->Get<MathBalloon>(); });
    };
    const size_t mathBalloons = FindAll<MathBalloon>().size();
    ASSERT_GT(strays(), 0);

    party->Glitch();
    StepSeconds(2.5f);
    EXPECT_TRUE(party->glitchActive);
    EXPECT_EQ(strays(), 0);
    EXPECT_EQ(FindAll<MathBalloon>().size(), mathBalloons);
    EXPECT_FLOAT_EQ(gc->player->Position().y, Festoria::kLiftedHeight);
    // A guest may hang up to 1 below the floating height.
    for (const Ref<Object>& guest : party->surprises) EXPECT_GT(guest->Position().y, Festoria::kFloatHeight - 1);

    // The player is put back on the ground by hand. A second lift would raise him again and show
    // in his height.
    gc->player->SetPosition(WithY(gc->player->Position(), 4));
    party->Glitch();
    StepSeconds(1);
    EXPECT_FLOAT_EQ(gc->player->Position().y, 4) << "a second blow does nothing";
}

TEST_F(PartyRun, AWrongAnswerBreaksTheExitCounterOnlyAfterTheCandle) {
    // Before the candle is blown out a wrong answer must leave the counter as it is.
    party->GlitchBook();
    EXPECT_FALSE(party->SecondGlitchActive);
    EXPECT_NE(gc->exitCount->text, "5/4 Exits");

    party->Glitch();
    for (const auto& [hud, shown] : {std::pair{"1", "5/4 Exits"}, std::pair{"2", "5/4"}}) {
        // The second HUD leaves out the word after the numbers, so the same call has to write a
        // shorter text.
        gc->HudVersion = hud;
        party->GlitchBook();
        EXPECT_TRUE(party->SecondGlitchActive);
        EXPECT_EQ(gc->exitCount->text, shown);
        EXPECT_EQ(gc->exitCount->color, kRed);
    }
}

TEST_F(PartyRun, TheSchoolKeepsToThePartysRules) {
    for (const Ref<NearExitTriggerScript>& near : FindAll<NearExitTriggerScript>()) {
        // Exit 2 belongs to the closed upper floor.
        if (near->es->Is(2)) near->CurrentlyNear(true);
    }
    EXPECT_EQ(gc->exitsReached, 0) << "the closed floor's exit does not count";

    // One short of all exits is set directly, without walking to any of them.
    gc->exitsReached = GameControllerScript::kExitCount - 1;
    Step();
    const Refs<ElevatorScript> elevators = FindAll<ElevatorScript>();
    EXPECT_FALSE(elevators.at(1)->unavailable) << "no elevator closes for good";

    gc->StaminaPercentage = true;
    party->Glitch();
    party->GlitchBook();
    Step();
    // The stamina is rounded down and followed by "1!", so 100 gives "1001!". The text is also
    // marked to run from right to left.
    EXPECT_EQ(gc->warning->text, format("{}1!", FloorToInt(gc->player->stamina)));
    EXPECT_TRUE(gc->warning->rightToLeft);
}

TEST_F(PartyRun, TheThirdExitReachedIsTheWayOut) {
    gc->finaleMode = true;
    // The exits are sorted by their index, as the order in which they are found says nothing about
    // it.
    std::map<int, Ref<NearExitTriggerScript>> exits;
    for (const Ref<NearExitTriggerScript>& near : FindAll<NearExitTriggerScript>()) {
        for (int index = 0; index < GameControllerScript::kExitCount; ++index) {
            if (near->es->Is(index)) exits[index] = near;
        }
    }
    // Index 2 is left out because it is the closed floor's exit. The third one reached is thus
    // index 3, which has to stay open.
    for (const int index : {0, 1, 3}) exits.at(index)->CurrentlyNear(true);
    EXPECT_EQ(gc->exitsReached, 3);
    EXPECT_TRUE(exits.at(0)->es->exitTaken && exits.at(1)->es->exitTaken);
    EXPECT_FALSE(exits.at(3)->es->exitTaken) << "the upper floor's exit is shut, so this one stays open";
}

TEST_F(PartyRun, TheWallGivesWayToItsCodeAlone) {
    FT_ButtonManager& lock = *Find<FT_ButtonManager>();
    const std::array<std::array<int, 4>, 4> kWrong{{{0, 0, 0, 0}, {1, 2, 6, 4}, {3, 6, 2, 1}, {2, 1, 6, 3}}};
    for (const auto& code : kWrong) {
        for (size_t digit = 0; digit < code.size(); ++digit) lock.Buttons.at(digit)->Num = code.at(digit);
        // The digits are written straight into the buttons, and the lock is given one step to
        // compare them.
        Step();
        EXPECT_TRUE(lock.Wall->IsActive()) << code[0] << code[1] << code[2] << code[3];
    }
    for (size_t digit = 0; digit < FT_ButtonManager::kCode.size(); ++digit) {
        lock.Buttons.at(digit)->Num = FT_ButtonManager::kCode.at(digit);
    }
    Step();
    EXPECT_FALSE(lock.Wall->IsActive());
}

TEST_F(PartyRun, TheCakeComesOutOnce) {
    party->SetupCake();
    // The second call must be harmless. If it did its work again, two components that stop saving
    // would be on the controller instead of one.
    party->SetupCake();
    EXPECT_TRUE(party->SurpriseReady);
    for (const Ref<Object>& shown : party->FestoriaStuff) EXPECT_TRUE(shown->IsActiveSelf());
    EXPECT_EQ(gc->object.GetAll<DisableSaveSystem>().size(), 1);
    EXPECT_FALSE(FindObject("Principal of the School")) << "the guests are in the surprise";
}

TEST_F(PartyRun, TheBrokenEndDecaysTheHudStepByStep) {
    // The manager's object is inactive at first, so a plain search would not find it.
    FT_SpoopManager& end = *Find<FT_SpoopManager>(Inactive::Include);
    gc->HudVersion = "1";
    // `earlier` is handed to Corrupt, and the rows run in rising order on the same HUD. Notebooks
    // and item are compared only where the row gives a text, the exits in each row.
    struct Case {
        int earlier;
        std::string_view notebooks, exits, item;
    };
    const Case kCases[] = {
        {0, "", "6/4 Exits", ""},
        {9, "9/9 Notebooks", "9/9 Exits", ""},
        {19, "29/15 Notebooks", "99/99 Exits", ""},
        {29, "999/999 Notebooks", "FAIL", ""},
        {39, "9999/9999 Notebooks", "E RORRR", "CORRUPTED"},
        {49, "COR", "T9273L", "COUR42362PTED"},
        {68, "6 YEARS", "OF DEVELOPING", "THANK YOU!"},
    };
    for (const Case& step : kCases) {
        end.Corrupt(step.earlier);
        // Only the beginning is compared, as more may follow in the notebook text.
        if (!step.notebooks.empty()) EXPECT_TRUE(gc->notebookCount->text.starts_with(step.notebooks)) << step.earlier;
        EXPECT_EQ(gc->exitCount->text, step.exits) << step.earlier;
        if (!step.item.empty()) EXPECT_EQ(gc->itemText->text, step.item) << step.earlier;
    }
    // Earlier changes may turn or spread the letters, so the last one has to undo that for its
    // words to be readable.
    EXPECT_FALSE(gc->exitCount->rightToLeft || gc->itemText->rightToLeft) << "the last words read the right way";
    EXPECT_EQ(gc->exitCount->characterSpacing, 0);
}

TEST_F(PartyRun, TheBrokenEndEndsEvenWhenItsWallsAreGone) {
    FT_SpoopManager& end = *Find<FT_SpoopManager>(Inactive::Include);
    end.object.SetActive(true);
    // Standing at the manager's place sets the ending off.
    gc->player->SetPosition(end.Position() + Vec3(0, 4, 0));
    Step(2);
    ASSERT_TRUE(end.activated);
    EXPECT_TRUE(Find<FT_SpoopBalloon>());
    // The renderers are destroyed after the start, so the ending has to cope with pieces that
    // vanish while it runs.
    for (const Ref<MeshRenderer>& wall : FindAll<MeshRenderer>()) Destroy(wall);
    Step();

    // Seventy changes, two seconds apart, at ten times the game speed.
    constexpr float kFaster = 10;
    Settings::SetFloat("TimeSpeed", kFaster);
    Time::SetScale(kFaster);
    const auto ended = [] { return AchievementManager::HasEarned(Achievements::FestoriaEnding); };
    // Seventy changes of two seconds take 140 seconds of game time, or 14 at this speed. The
    // ending must not come within 13.5 and has to be there one second later.
    EXPECT_FALSE(StepUntil(ended, 135 / kFaster));
    EXPECT_TRUE(StepUntil(ended, 10 / kFaster));
    // The ending is expected to leave a failure with this text, and the test fails if none of
    // those taken holds it.
    const std::vector<std::string> failures = TakeFailures();
    EXPECT_TRUE(std::ranges::any_of(failures, [](const std::string& line) {
        return line.find("IZMFMCAZL_UFWT_WWSQ_TXXI_USYI_IBHB") != std::string::npos;
    }));
}

}  // namespace
}  // namespace zt
