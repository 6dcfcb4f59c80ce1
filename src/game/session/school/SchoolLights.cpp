/*
 * Sets the sky, the fog and the lights of a scene. Daylight, FogControllerScript and
 * SimpleFogScript all write to the one current Atmosphere, and the first and last of them do so
 * every frame, so where they share a field the later write wins. The other components change
 * materials, colours or a light: TilingLighting once at the start, LightBulb and BlackMaterial in
 * every frame, and FlashlightScript at the press of a button.
 */
#include "game/session/school/SchoolLights.h"

#include "engine/render/Atmosphere.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "game/Platforms/PlatTools.h"
#include "game/core/CaptionExtensions.h"
#include "game/core/Settings.h"
#include "game/session/Roles.h"
#include "game/session/RunRules.h"

namespace zt {

const Registration<Daylight> daylight{"Daylight"};
const Registration<FogControllerScript> fogController{"FogControllerScript"};
const Registration<SimpleFogScript> simpleFog{"SimpleFogScript"};
const Registration<TilingLighting> tilingLighting{"TilingLighting"};
const Registration<LightBulb> lightBulb{"LightBulb"};
const Registration<BlackMaterial> blackMaterial{"BlackMaterial"};
const Registration<FlashlightScript> flashlight{"FlashlightScript"};

void Daylight::Describe(Fields& fields) {
    fields.Required("day", &Daylight::day).Required("night", &Daylight::night);
    fields.Required("timeGradient", &Daylight::timeGradient).Optional("WeirdSky", &Daylight::WeirdSky);
}

void Daylight::Start() {
    // Without the setting the sky is fixed once here, and the flag set by Stop keeps Update from
    // touching it again.
    if (!Settings::GetBool("IRLDaylight", true)) Stop();
}

void Daylight::Update() {
    if (stopLight) return;
    constexpr int kDawn = 5, kDusk = 21;
    const Time::DateTime now = Time::LocalNow();
    const float hours = static_cast<float>(now.hour) + static_cast<float>(now.minute) / 60;
    // Only the whole hour counts here, so the day picture lasts from 5:00 to 20:59.
    Atmosphere::Current().sky = now.hour >= kDawn && now.hour < kDusk ? day : night;
    // The position is 1 at noon and falls evenly to 0 at midnight on both sides: 18:30 is 18.5
    // hours, 6.5 from noon, which gives about 0.46.
    Atmosphere::Current().skyTint = Gradient(timeGradient, 1 - std::abs(hours - 12) / 12);
}

void Daylight::Stop() {
    stopLight = true;
    Atmosphere& air = Atmosphere::Current();
    air.sky = day;
    // The front of the gradient is read directly, so with WeirdSky it must hold at least one
    // colour.
    air.skyTint = WeirdSky ? timeGradient.front() : kWhite;
    air.skyExposure = 1;
}

void FogControllerScript::Describe(Fields& fields) {
    fields.Action("ChangeFogColor", &ChangeFogColor).Action("EnableFog", &EnableFog).Action("FogDensity", &FogDensity);
}

void FogControllerScript::ChangeFogColor(Color color) {
    Atmosphere::Current().fogColor = color;
}

void FogControllerScript::EnableFog(bool on) {
    Atmosphere::Current().fog = on;
}

void FogControllerScript::FogDensity(float density) {
    Atmosphere::Current().fogDensity = density;
}

void SimpleFogScript::Describe(Fields& fields) {
    fields.Optional("CurrentDensity", &SimpleFogScript::CurrentDensity)
        .Optional("ToDensity", &SimpleFogScript::ToDensity);
}

void SimpleFogScript::Update() {
    // Unscaled time lets the white-out go on while game time is slowed or stopped.
    CurrentTime += Time::UnscaledDelta();
    Atmosphere& air = Atmosphere::Current();
    air.sky = nullptr;
    air.ambient = kBlack;
    air.fog = true;
    air.fogColor = kWhite;
    // The density rises by 2 per second up to ToDensity, and CurrentDensity is its floor. With the
    // defaults it is 0.2 after 0.1 seconds and stays at 0.3 from 0.15 seconds on.
    air.fogDensity = std::max(std::min(Clamp01(2 * CurrentTime), ToDensity), CurrentDensity);
}

void TilingLighting::Describe(Fields& fields) {
    fields.Required("lightingColor", &TilingLighting::lightingColor);
}

void TilingLighting::Start() {
    for (const Ref<Object>& child : object.Children()) {
        if (const Ref<MeshRenderer> tile = child->Get<MeshRenderer>()) tile->color = lightingColor;
    }
}

void LightBulb::Describe(Fields& fields) {
    fields.Required("NextTime", &LightBulb::NextTime)
        .Required("Lit", &LightBulb::Lit)
        .Required("Unlit", &LightBulb::Unlit);
}

void LightBulb::Update() {
    constexpr float kDarkSeconds = 0.07f;
    time += Time::Delta();
    // With NextTime at 1 the bulb is lit for a second, then dark until 1.07. The reset comes
    // before the choice of material, so the same frame is lit again.
    if (time >= NextTime + kDarkSeconds) time = 0;
    Get<MeshRenderer>()->SetMaterial(time >= NextTime ? Unlit : Lit);
}

// The late pass overrides colours that other components set in their Update.
void BlackMaterial::LateUpdate() {
    Get<MeshRenderer>()->color = kBlack;
}

void FlashlightScript::Describe(Fields& fields) {
    using Self = FlashlightScript;
    fields.Required("flashLight", &Self::flashLight)
        .Required("aud_on", &Self::aud_on)
        .Required("aud_off", &Self::aud_off);
    fields.State("on", &Self::on);
}

void FlashlightScript::Update() {
    if (!PlatTools::GetPlatformPlayer().GetButtonDown("Flashlight Toggle") || !TimeRuns() || IsMultiplayer()) return;
    on = !on;
    flashLight->SetEnabled(on);
    // The clip is chosen after the flip, so it matches the new state of the light.
    PlayPassingSound("Flashlight Click", on ? aud_on : aud_off);
}

}  // namespace zt
