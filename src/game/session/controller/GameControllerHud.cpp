/*
 * Turns session and player state into the text, colours and visibility of the HUD. Counters take a
 * short form when HasSecondHud() holds and a worded form otherwise. The timer update also runs
 * down the blindness time, so how often it is called matters, while the counters and the stamina
 * gauge only show what they read.
 */
#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/characters/Test.h"
#include "game/modes/Festoria.h"
#include "game/session/RunRules.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

constexpr float kBrokenStaminaSpacing = 1.5f;

void ShowTimer(Object& block, Text& label, std::string text) {
    block.SetActive(true);
    label.text = std::move(text);
}

}  // namespace

void GameControllerScript::UpdateNotebookCount() {
    const std::string count = mode == kStoryMode ? format("{}/{}", notebooks, maxNotebooks) : std::to_string(notebooks);
    notebookCount->text = HasSecondHud() ? count : count + " Notebooks";
}

void GameControllerScript::UpdateExitCount() {
    exitCount->text = format("{}/{}{}", exitsReached, kExitCount, HasSecondHud() ? "" : " Exits");
    // With no exit reached the text is written but the counter is not revealed. Later calls reveal
    // it before setting the trigger, so the icon's object is active when its animation is asked
    // for.
    if (exitsReached == 0) return;
    ShowExitCounter();
    if (HasSecondHud()) ExitIcon->SetTrigger("play");
}

void GameControllerScript::ShowExitCounter() {
    exitsR->SetActive(true);
    ExitIcon->object.SetActive(HasSecondHud());
}

std::string GameControllerScript::GetBlindedTimer() const {
    // Clamping before rounding keeps a spent timer from showing a negative time: 75.8 gives 75 and
    // "1:15", while -0.3 gives "0:00".
    const int seconds = FloorToInt(std::max(TestDuration, 0.0f));
    return format("{}:{:02}", seconds / 60, seconds % 60);
}

void GameControllerScript::ColorHudText(Text& label) const {
    label.color = exitModeCheatActive ? kWhite : kBlack;
    label.outline = exitModeCheatActive ? kBlack : kWhite;
}

Color GameControllerScript::StaminaColor(float fraction) const {
    return Gradient(colored, fraction);
}

void GameControllerScript::UpdateStaminaText() {
    if (!StaminaPercentage || OverrideStaminaDesign) return;
    // Exhaustion replaces only the words and returns, so the colour and the bar keep what the last
    // call with stamina left gave them.
    if (player->stamina < 0) {
        warning->text = HasSecondHud() ? "REST" : "YOU NEED REST!";
        return;
    }
    Slider& bar = *player->staminaBar;
    if (Festoria::Instance && Festoria::Instance->SecondGlitchActive) {
        // The broken party reads the gauge backwards.
        warning->rightToLeft = true;
        warning->characterSpacing = kBrokenStaminaSpacing;
        warning->text = format("{}1!", FloorToInt(player->stamina));
        bar.direction = SliderDirection::RightToLeft;
        // The colour is mirrored along with the bar: a bar at 0.25 is coloured as if it were at
        // 0.75. The label gets a stray digit too, so stamina 42.7 reads "421!".
        warning->color = bar.fill->Get<Image>()->color = StaminaColor(1 - bar.NormalizedValue());
        return;
    }
    warning->text = format("{}%", FloorToInt(player->stamina));
    if (scene != "TestRoom") warning->color = bar.fill->Get<Image>()->color = StaminaColor(bar.NormalizedValue());
}

void GameControllerScript::UpdateTimerTexts() {
    // Blindness and boots share one block and one label, and blindness wins: the boots time stays
    // hidden until the blinding ends. The squish timer below has its own block and can show beside
    // either.
    if (LookAtGuy && LookAtGuy->blinding) {
        Time::CountDown(TestDuration);
        timeBoots->color = kWhite;
        timeBoots->outline = kBlack;
        ShowTimer(*timeBig, *timeBoots, "Blinded: " + GetBlindedTimer());
    } else if (player->bigBootsTime > 0) {
        ColorHudText(*timeBoots);
        ShowTimer(*timeBig, *timeBoots, "Big Ol' Boots Timer: " + FormatFixed(player->bigBootsTime, 0));
    } else {
        timeBig->SetActive(false);
    }
    if (player->FlatDuration > 0) {
        ColorHudText(*SquishTimer);
        ShowTimer(*SquishGB, *SquishTimer, format("Squished for {}s", FormatFixed(player->FlatDuration, 0)));
    } else {
        SquishGB->SetActive(false);
    }
}

}  // namespace zt
