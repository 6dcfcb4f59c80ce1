/*
 * The fog effects all write to the one current Atmosphere, so the code is mostly about who may
 * touch it when. Fade moves the machine's density and LateUpdate sets its colour, and both hold
 * back during blindness or while stopFog is set. UpdateWaterView takes the fog over when the
 * camera goes under. SetFog and ClearFog check none of these flags.
 */
#include "game/events/FogScript.h"

#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "game/core/CaptionExtensions.h"
#include "game/events/FloodScript.h"
#include "game/events/RandomEvent.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/school/NotebookScript.h"

namespace zt {
namespace {

const Registration<FogScript> registration{"FogScript"};

constexpr float kMachineDensity = 0.05f;
constexpr float kFadeSeconds = 6.25f;
constexpr float kBlindDensity = 0.2f;
constexpr float kBlindDensityAfterDive = 0.12f;
constexpr float kWaterDensity = 0.1f;
constexpr Color kWaterColor{0, 1, 1, 1};

}  // namespace

void SetFog(Color color, float density) {
    Atmosphere& air = Atmosphere::Current();
    air.fog = true;
    air.fogColor = color;
    air.fogDensity = density;
}

void ClearFog() {
    Atmosphere::Current().fog = false;
    Atmosphere::Current().fogDensity = 0;
}

void FogScript::Describe(Fields& fields) {
    using Self = FogScript;
    fields.Required("gc", &Self::gc).Required("events", &Self::events).Required("fogParticle", &Self::fogParticle);
    fields.Required("fogDevice", &Self::fogDevice).Required("aud_fogStopped", &Self::aud_fogStopped);
    fields.Optional("normalColor", &Self::normalColor).Required("OrderOfNotebooks", &Self::OrderOfNotebooks);
    fields.Optional("OrderOfCharacters", &Self::OrderOfCharacters);
    fields.State("blinding", &Self::blinding).State("FloodFog", &Self::FloodFog);
}

void FogScript::StartFading(float time) {
    timer = time;
    started = true;
    fogParticle->Play();
    fogDevice->Play();
    fading.Stop();
    fading = StartRoutine(Fade(0, kMachineDensity));
}

void FogScript::Update() {
    // The exchange is reached only when the time is up, so the shutdown runs once per start.
    // Setting the timer to 0 from outside ends the machine the same way.
    if (Time::CountDown(timer) || !std::exchange(started, false)) return;
    fogParticle->Stop();
    fogDevice->Stop();
    PlayOneShotWC(*fogDevice, aud_fogStopped);
    fading.Stop();
    fading = StartRoutine(Fade(kMachineDensity, 0));
}

Routine FogScript::Fade(float from, float to) {
    return Tween(kFadeSeconds, [this, from, to](float done) {
        if (blinding || stopFog) return;
        Atmosphere& air = Atmosphere::Current();
        air.fogDensity = Lerp(from, to, done);
        // Fading in keeps the fog on throughout, as `to` is 0.05. Fading out switches it off only
        // when `done` reaches 1.
        air.fog = done < 1 || to > 0;
    });
}

void FogScript::TheTest_BlindPlayer() {
    blinding = true;
    SetFog(kBlack, kBlindDensity);
}

void FogScript::TheTest_StopBlinding() {
    blinding = false;
    ClearFog();
}

void FogScript::LateUpdate() {
    // Must come first: with a stale FloodFog, the machine's colour would replace the water's for a
    // frame.
    UpdateWaterView();
    if (FloodFog || events->codeRed || stopFog || blinding) return;
    const Color color = gc->exitModeCheatActive ? gc->redColor : normalColor;
    Atmosphere::Current().fogColor = color;
    fogParticle->colors = {color.WithAlpha(1)};
}

void FogScript::UpdateWaterView() {
    const Ref<Camera> camera = Camera::Main();
    const bool submerged = camera && events->floodScript->Covers(camera->Position());
    // Acts only in the frame in which the camera enters or leaves the water. Otherwise ClearFog
    // would run in each dry frame and wipe the machine's fog.
    if (std::exchange(FloodFog, submerged) == submerged) return;
    if (submerged) return SetFog(kWaterColor, kWaterDensity);
    blinding ? SetFog(kBlack, kBlindDensityAfterDive) : ClearFog();
}

}  // namespace zt
