/*
 * Plays a timed show as one routine begun in Start: Perform waits for the lift sound, starts the
 * music, then awaits Speak, Glitch and Crash in turn. The three share Tovin's voice, so none may
 * overlap another. GlitchTime, drawn before the routine starts, sets how long Speak lasts and so
 * when the glitch begins.
 */
#include "game/endings/EndingYouBeatMyGame.h"

#include "engine/base/Random.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "game/core/AchievementManager.h"
#include "game/core/CaptionExtensions.h"
#include "game/core/CaptionsManager.h"
#include "game/session/controller/GameControllerScript.h"

namespace zt {
namespace {

const Registration<EndingYouBeatMyGame> registration{"EndingYouBeatMyGame"};

/// Seconds into the music.
constexpr std::array kCues{1.25f, 3.375f, 5.375f, 7.375f, 9.5f, 11.5f, 13.625f, 15.615f};
constexpr float kGlitchSeconds = 2;
constexpr float kLightChange = 0.5f;
constexpr float kCrashSeconds = 5;

Color AnyHue(float saturation) {
    // Red stands at both ends to close the wheel: a draw near 0 and one near 1 give almost the
    // same hue.
    const std::vector<Color> wheel{kRed, {1, 1, 0}, kGreen, {0, 1, 1}, kBlue, {1, 0, 1}, kRed};
    return Lerp(kWhite, Gradient(wheel, Random::Float(0, 1)), saturation);
}

}  // namespace

void EndingYouBeatMyGame::Describe(Fields& fields) {
    using Self = EndingYouBeatMyGame;
    fields.Required("Music", &Self::Music)
        .Required("ElevatorSound", &Self::ElevatorSound)
        .Required("Tovin", &Self::Tovin);
    fields.Required("TovinSprite", &Self::TovinSprite).Required("TovinSprites", &Self::TovinSprites);
    fields.Required("TovinSays", &Self::TovinSays).Required("loadMainMenu", &Self::loadMainMenu);
    fields.State("GlitchTime", &Self::GlitchTime).State("TovinSaysCount", &Self::TovinSaysCount);
    fields.State("GlitchCount", &Self::GlitchCount).State("LightingChange", &Self::LightingChange);
}

void EndingYouBeatMyGame::Start() {
    TakeOverWholly(kIndoorStart);
    gc->schoolMusic->Stop();
    PlayOneShotWC(*Music, gc->aud_Switch);
    // Even the shortest draw, 25, lies well past the last cue at 15.615, so all eight lines are
    // started before the glitch.
    GlitchTime = Random::Float(25, 35);
    StartRoutine(Perform());
}

Routine EndingYouBeatMyGame::Perform() {
    co_await Until([this] { return ElevatorSound->IsPlaying(); });
    Music->Play();
    co_await Speak(GlitchTime);
    co_await Glitch();

    ++TovinSaysCount;  // one past the speech: the end has come
    TovinSprite->color = Atmosphere::Current().ambient = kBlack;
    if (gc->CM) gc->CM->DestroyAllCaptions(false);
    HideTouchControls();
    loadMainMenu->SetActive(true);
    if (Tovin->Name() == "DRDIVUROXX") AchievementManager::Earn(Achievements::DIVUROGLITCH);
    co_await Crash();
}

Routine EndingYouBeatMyGame::Speak(float untilSeconds) {
    co_await Tween(untilSeconds, [&](float done) {
        // The product is the seconds gone by: with 30 in all, 0.1 gives 3, which is past the cue
        // at 1.25 but short of the one at 3.375. The size test comes first, as the count ends up
        // one beyond the last cue.
        if (TovinSaysCount < std::ssize(kCues) && done * untilSeconds >= kCues[TovinSaysCount]) {
            PlayOneShotWC(*Tovin, TovinSays.at(TovinSaysCount++));
        }
        TovinSprite->SetImage(TovinSprites[Tovin->IsPlaying()]);
    });
}

Routine EndingYouBeatMyGame::Glitch() {
    co_await Tween(kGlitchSeconds, [&](float) {
        TovinSprite->color = AnyHue(1);
        // LightingChange begins at 0, so the first frame of the glitch already recolours the
        // light; after that it takes half a second each time.
        LightingChange -= Time::Delta();
        if (LightingChange <= 0) {
            LightingChange = kLightChange;
            Atmosphere::Current().ambient = AnyHue(Random::Float(0.75f, 1));
        }
        // Flips the picture every frame: if the silent one is showing, the talking one comes next.
        // A line is blurted out on the frames that turn to talking, so on every second one.
        const bool talking = TovinSprite->GetImage() == TovinSprites[0];
        TovinSprite->SetImage(TovinSprites[talking]);
        if (!talking) return;
        ThrowVoice();
        PlayOneShotWC(*Tovin, TovinSays.at(GlitchCount));
        GlitchCount = (GlitchCount + 1) % std::ssize(TovinSays);
    });
}

/// One instant of a line, over and over, as when a game hangs.
Routine EndingYouBeatMyGame::Crash() {
    Tovin->Stop();
    Tovin->PlayClip(Random::Pick(TovinSays));
    const float instant = Random::Float(0, Tovin->clip->Length());
    co_await RealTween(kCrashSeconds, [&](float) {
        // Going back to the same point each frame lets no more than a frame's worth of the clip be
        // heard before it repeats.
        Tovin->Seek(instant);
        ThrowVoice();
    });
    Tovin->Stop();
}

void EndingYouBeatMyGame::ThrowVoice() {
    Tovin->object.SetLocalPosition({0, 1.75f, Random::Float(-14, 14)});
}

}  // namespace zt
