/*
 * Drives the loading screens: a tip typed out letter by letter and replaced on a timer, a
 * background that runs through a colour cycle, music let in by chance, and a bar fed by an
 * asynchronous scene load. OnEnable and Update both go through GenerateTipText, which starts Type
 * as a routine; Type in turn lengthens delayHints, the countdown that Update runs down. These
 * timers use real time, so they do not depend on the time scale that OnEnable sets.
 */
#include "game/frontend/LoadingScreen.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/core/Settings.h"

namespace zt {
namespace {

const Registration<LoadingScreen> loadingScreen{"LoadingScreen"};
const Registration<LoadingBeats> loadingBeats{"LoadingBeats"};
const Registration<LoadingBusScreen> loadingBusScreen{"LoadingBusScreen"};

constexpr std::array kTipTexts{
    "There is one type of apple that makes you OVERPOWERED :D",
    "Save your progress by using the save feature on supported modes.",
    "You can switch your HUD to classic or remastered in settings.",
    "This game is intended to expand the schoolhouse in a big way.",
    "You can disable quiz problems on settings. Be aware, Tovin may be faster.",
    "School events can be tracked on a faculty room.",
    "Some characters have more features than you would expect.",
    "Achievements in this game are fun to get. Try to get them all!",
    "Using collected items can help you win, but it counts as cheating!",
    "If you're on multiplayer, make sure to be fast because time doesn't stop for you.",
    "There is a way to cheat. Beat the game without cheats, cheater!",
    "You are cool if you read this :D",
    "If you're on multiplayer, look around you. Tovin might be hiding.",
    "If you're on multiplayer, some things might be removed or added.",
    "Turning on captions can help you figure out where's the sound coming from.",
    "If you're on multiplayer, you can give items to other players by dropping them.",
};

constexpr float kLettersPerSecond = 60;

/// The cursor blinks faster at a higher frame limit.
float BlinkSeconds() {
    // A limit of 60 gives 0.2 s, 30 gives 0.4 s and 160 gives 0.075 s. The clamp also turns the
    // default of -1 into 30, so the divisor is never zero or negative.
    return 0.2f * 60 / static_cast<float>(std::clamp(Settings::GetInt("frames", -1), 30, 160));
}

}  // namespace

void LoadingScreen::Describe(Fields& fields) {
    using Self = LoadingScreen;
    fields.Required("tipText", &Self::tipText).Required("backgroundColors", &Self::backgroundColors);
    fields.Required("background", &Self::background).Optional("secondBackground", &Self::secondBackground);
    fields.Optional("cycleSeconds", &Self::cycleSeconds);
}

void LoadingScreen::OnEnable() {
    // A missing setting reads as 0 here, like a stored 0. Either would stop scaled time on the
    // next line, so 1 is stored first.
    if (Settings::GetFloat("TimeSpeed", 0) == 0) Settings::SetFloat("TimeSpeed", 1);
    Time::SetScale(Settings::GetFloat("TimeSpeed", 1));
    delayHints = 4;
    GenerateTipText();
}

void LoadingScreen::Update() {
    // The remainder keeps cycle in [0, 1). With 8 seconds a cycle, a frame of 0.02 s advances it
    // by 0.0025. cycleSeconds must not be zero.
    cycle = std::fmod(cycle + Time::UnscaledDelta() / cycleSeconds, 1.0f);
    background->color = Gradient(backgroundColors, cycle);
    if (secondBackground) secondBackground->color = background->color;
    delayHints -= Time::UnscaledDelta();
    if (delayHints > 0) return;
    // Set before the new tip starts, because Type adds its typing time to this value; the other
    // order could overwrite that addition.
    delayHints = 5;
    GenerateTipText();
}

void LoadingScreen::GenerateTipText() {
    // Ends a tip that is still being typed, or two routines would write tipText in turn.
    StopAllRoutines();
    StartRoutine(Type(format("<u>TIP: </u>{}", Random::PickRounded(kTipTexts))));
}

/// In real time, since a restart shows this screen over a paused run.
Routine LoadingScreen::Type(std::string tip) {
    // Counts the markup too: a tip of 90 bytes types for 1.5 s, and the pause of 5 s then becomes
    // 6.5 s.
    const float seconds = static_cast<float>(tip.size()) / kLettersPerSecond;
    delayHints += seconds;
    co_await RealTween(seconds, [&](float done) {
        // The cursor shows in even blink intervals and hides in odd ones. Requiring done < 1
        // leaves the finished tip without it.
        const bool cursor = done < 1 && FloorToInt(done * seconds / BlinkSeconds()) % 2 == 0;
        tipText->text = RichText::Typed(tip, std::max(RoundToInt(done * seconds * kLettersPerSecond), 0)) +
                        (cursor ? "<color=white>_" : "");
    });
}

void LoadingBeats::Describe(Fields& fields) {
    fields.Required("Chance", &LoadingBeats::Chance).Required("Music", &LoadingBeats::Music);
}

void LoadingBeats::OnEnable() {
    // A Chance of 0.25 unmutes about one time in four. A failed draw changes nothing, so silence
    // relies on the mute that OnDisable restores.
    if (Random::Float(0, 1) <= Chance) Music->mute = false;
}

void LoadingBeats::OnDisable() {
    Music->mute = true;
}

void LoadingBusScreen::Describe(Fields& fields) {
    fields.Required("progressText", &LoadingBusScreen::progressText).Required("image", &LoadingBusScreen::image);
    fields.Action("LoadScene", &LoadingBusScreen::LoadScene);
}

Routine LoadingBusScreen::LoadScene(std::string scene) {
    for (const SceneLoad load = Scenes::LoadAsync(scene); !load.IsDone(); co_await NextFrame()) {
        // At a fraction of 0.25 the bar is 0.75 full and the text reads 25%. Rounding up shows
        // 0.301 as 31%.
        image->fillAmount = 1 - load.Fraction();
        progressText->text = format("{}%", CeilToInt(load.Fraction() * 100));
    }
}

}  // namespace zt
