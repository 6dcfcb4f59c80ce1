/*
 * Shows how the round went and carries out the one button that the player presses. The static
 * fields must be filled in before Start, which copies the text and picks the buttons from them.
 * Each button goes through CloseThen, which closes the panel, waits and then runs the action it
 * was given; two of those actions start Load.
 */
#include "game/endings/RoundResults.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "game/core/SceneLoader.h"
#include "game/core/Settings.h"
#include "game/input/CursorControllerScript.h"

namespace zt {
namespace {

const Registration<RoundResults> registration{"RoundResults"};

/// The panel's closing, before a button takes effect.
constexpr float kClosingSeconds = 2;

}  // namespace

void RoundResults::Describe(Fields& fields) {
    using Self = RoundResults;
    fields.Required("screenText", &Self::screenText).Required("anim", &Self::anim);
    fields.Required("WinScreen", &Self::WinScreen).Required("LoseScreen", &Self::LoseScreen);
    fields.Required("PleaseWait", &Self::PleaseWait).Required("NextRoundButtons", &Self::NextRoundButtons);
    fields.Required("ContinueButton", &Self::ContinueButton);
    fields.State("textToInput", &textToInput).State("roundMaxed", &roundMaxed).State("playerWin", &playerWin);
    fields.Action("MainMenu", &Self::MainMenu)
        .Action("NextRound", &Self::NextRound)
        .Action("Continue", &Self::Continue);
}

void RoundResults::Start() {
    CursorControllerScript::UnlockCursor();
    Settings::DeleteKey("HAS_HOS");
    anim->SetBool("o", true);
    screenText->text = textToInput;
    NextRoundButtons->SetActive(!roundMaxed);
    ContinueButton->SetActive(roundMaxed);
}

void RoundResults::MainMenu() {
    StartRoutine(CloseThen([this] { StartRoutine(Load("Starter")); }));
}

void RoundResults::NextRound() {
    StartRoutine(CloseThen([this] { StartRoutine(Load(Settings::GetString("ModeSelected", "School"))); }));
}

void RoundResults::Continue() {
    StartRoutine(CloseThen([this] { (playerWin ? WinScreen : LoseScreen)->SetActive(true); }));
}

Routine RoundResults::CloseThen(std::function<void()> then) {
    // std::exchange hands back the old value, so the first press passes and later ones end here.
    // Nothing resets leaving, so the first button decides.
    if (std::exchange(leaving, true)) co_return;
    anim->SetBool("o", false);
    co_await Seconds(kClosingSeconds);
    then();
}

// The name is taken by value because the routine outlives the call; a reference to the caller's
// temporary string would dangle after the first wait.
Routine RoundResults::Load(std::string scene) {
    const bool hurry = Settings::GetBool("SkipUpdatesAndGaps", false);
    PleaseWait->object.SetActive(true);
    PleaseWait->text = "Please Wait";
    if (!hurry) co_await RealSeconds(1);
    const SceneLoad load = Scenes::LoadAsync(scene);
    // Without hurry the new scene is held back until the last line, so that the closing text can
    // be seen.
    load.AllowActivation(hurry);
    float done = 0;
    while (done < 1) {
        // A progress of 0.9 counts as complete: 0.45 shows as 50%, and 0.9 ends the loop.
        done = std::clamp(load.Progress() / 0.9f, 0.0f, 1.0f);
        PleaseWait->text = format("Loading ({}%)", static_cast<int>(std::ceil(100 * done)));
        co_await NextFrame();
    }
    if (hurry) co_return;
    co_await RealSeconds(0.07f);
    PleaseWait->text = SceneLoader::GetRandomText();
    co_await RealSeconds(0.08f);
    load.AllowActivation(true);
}

}  // namespace zt
