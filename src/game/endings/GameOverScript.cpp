/*
 * Draws one number in Start that settles both the picture and what happens when delay runs out in
 * Update. LeaveForThreeOClock is asked first and may end the matter; otherwise a chance below
 * kRareFrom loads "Starter", and a higher one holds the rare picture in red, with sound, until the
 * application closes.
 */
#include "game/endings/GameOverScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "game/core/ApplicationConfigure.h"
#include "game/core/SceneLoader.h"
#include "game/endings/ThreeAMJumpscare.h"
#include "game/frontend/SceneFlow.h"
#include "game/input/CursorControllerScript.h"
#include "game/session/RunRules.h"

namespace zt {
namespace {

const Registration<GameOverScript> registration{"GameOverScript"};

constexpr float kRareFrom = 98;
constexpr float kRareSeconds = 5;
constexpr Vec3 kThreeOClockScale{0.6954246f, 2.412767f, 0.534942f};
constexpr Vec3 kRareScale{3.136597f, 2.412767f, 2.412767f};

}  // namespace

void GameOverScript::Describe(Fields& fields) {
    using Self = GameOverScript;
    fields.Required("images", &Self::images).Required("rare", &Self::rare).Required("loader", &Self::loader);
    fields.State("chance", &Self::chance);
}

void GameOverScript::Start() {
    Time::SetScale(TimeSpeed());
    // The run is over, and the popups that its end brings, such as a score that could not be sent, want the mouse.
    CursorControllerScript::UnlockCursor();
    // Draws run from 1 to 99 and the rare branch needs at least 98, which makes it about one in
    // 98.
    chance = Random::Float(1, 99);
    Get<Image>()->image = chance < kRareFrom && !IsThreeOClock() ? Random::PickRounded(images) : rare;
    if (IsThreeOClock()) object.SetLocalScale(kThreeOClockScale);
}

void GameOverScript::Update() {
    delay -= Time::Delta();
    if (delay > 0) return;
    threeAMJumpscare::BlankfaceJumpscare = IsThreeOClock();
    if (LeaveForThreeOClock()) return;
    if (chance < kRareFrom) return loader->LoadScene("Starter");

    object.SetLocalScale(kRareScale);
    Get<Image>()->color = kRed;
    if (!Get<AudioSource>()->IsPlaying()) Get<AudioSource>()->Play();
    // The same counter keeps falling below 0, so -5 means five seconds of the red picture, or ten
    // since Start.
    if (delay <= -kRareSeconds) ApplicationConfigure::closeApplication();
}

}  // namespace zt
