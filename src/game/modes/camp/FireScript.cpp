/*
 * Burns fuel down and turns it into score. FireClicker passes a press on the fire to WoodInFire,
 * which changes all the sticks held by CampingScript into fuel, while Update drains that fuel and
 * adds to the score about once a second. Running out is final: fireDied stops the fuel, the score
 * and new wood, and the camp is told through TovinMad.
 */
#include "game/modes/camp/FireScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "game/core/CaptionExtensions.h"
#include "game/core/CaptionsManager.h"
#include "game/modes/camp/CampingScript.h"

namespace zt {
namespace {

const Registration<FireScript> registration{"FireScript"};
const Registration<FireClicker> clicker{"FireClicker"};

constexpr float kBonusSeconds = 3;
constexpr float kScorePerFuelSecond = 10;

}  // namespace

void FireScript::Describe(Fields& fields) {
    using Self = FireScript;
    fields.Required("fireSound", &Self::fireSound)
        .Required("fire", &Self::fire)
        .Required("lightfire", &Self::lightfire);
    fields.Required("particle", &Self::particle).Required("fireLight", &Self::fireLight);
    fields.Required("fireTimer", &Self::fireTimer).Required("scoreText", &Self::scoreText);
    fields.Required("wowText", &Self::wowText).Required("wow", &Self::wow).Required("wowtov", &Self::wowtov);
    fields.Required("camp", &Self::camp).Optional("InitialTimer", &Self::InitialTimer);
    fields.State("timer", &Self::timer).State("score", &Self::score).State("fireDied", &Self::fireDied);
    fields.Action("WoodInFire", &Self::WoodInFire);
}

void FireScript::Update() {
    // The seconds of fuel serve directly as the angle, so the light narrows as the fire burns
    // down.
    fireLight->spotAngle = timer;
    if (Time::Scale() != 0 && !fireDied) {
        if (timer > 0) timer -= Time::Delta();
        fireTimer->text = format("Fire Fuel Time: {}", RoundToInt(std::max(timer, 0.0f)));
        if (timer <= 0) {
            timer = 0;
            FireDied();
        }
    }
    if (!Time::CountDown(delay)) wow->SetActive(false);

    fireT -= Time::Delta();
    if (fireT <= 0 && !fireDied) {
        // A fuller fire earns more per tick: 25.7 seconds of fuel give 10 * 25 = 250, and less
        // than one second gives nothing.
        score += kScorePerFuelSecond * std::floor(timer);
        fireT = 1;
        UpdateScoreCount();
    }
}

void FireScript::WoodInFire() {
    const int sticks = camp->sticks;
    if (sticks == 0 || fireDied) return;
    timer += kSecondsPerStick * static_cast<float>(sticks);
    // Only wood that overfills the fire earns the bonus. At 30 seconds, 3 sticks make 54 and add
    // fuel only; 5 sticks make 70, which is cut to 60 and pays 5 * 1225 = 6125. Whole seconds are
    // compared, so 60.9 is not over a limit of 60.
    if (std::floor(timer) > std::floor(InitialTimer)) {
        timer = InitialTimer;
        wowtov->Play();
        wow->SetActive(true);
        delay = kBonusSeconds;
        extraScore = static_cast<float>(sticks) * kBonusPerStick;
        wowText->text = format("WOW!\nTHAT'S A LOT OF STICKS!\nEXTRA SCORE: {}", extraScore);
        score += extraScore;
        extraScore = 0;
        UpdateScoreCount();
        if (const Ref<CaptionsManager> captions = CaptionExtensions::CM()) captions->DestroyAllCaptions(false);
    }
    // The sticks are used up even where the cap threw part of their fuel away.
    camp->clearSticks();
}

void FireScript::FireDied() {
    fireDied = true;
    fireSound->Stop();
    fire->SetActive(false);
    lightfire->SetActive(false);
    particle->SetActive(false);
    camp->TovinMad();
}

void FireScript::UpdateScoreCount() {
    scoreText->text = format("Score: {}", score);
}

void FireClicker::Describe(Fields& fields) {
    fields.Required("fireS", &FireClicker::fireS);
}

void FireClicker::Update() {
    if (Time::Scale() != 0 && aim.Pressed(kReach)) fireS->WoodInFire();
}

}  // namespace zt
