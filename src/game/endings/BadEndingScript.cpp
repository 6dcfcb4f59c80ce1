/*
 * Runs an ending that is walked through. Start takes the run over and puts the player outdoors,
 * and Update holds the walking speed while watching how far the player has come. Far enough along,
 * NightTimeEnter fades in fog and music; reaching the trigger starts End, which plays a closing
 * sound and then shows the menu object. Both are routines, so Update goes on while they wait.
 */
#include "game/endings/BadEndingScript.h"

#include "engine/render/Atmosphere.h"
#include "engine/scene/Registry.h"
#include "game/core/AchievementManager.h"
#include "game/core/CaptionExtensions.h"
#include "game/session/RunRules.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/player/Contacts.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<BadEndingScript> registration{"BadEndingScript"};

constexpr float kNightfallZ = 30;
constexpr float kNightFog = 0.07f;

}  // namespace

void BadEndingScript::Describe(Fields& fields) {
    using Self = BadEndingScript;
    fields.Required("audioDevice", &Self::audioDevice)
        .Required("music", &Self::music)
        .Required("endSound", &Self::endSound);
    fields.Required("nightSky", &Self::nightSky).Required("ColorTransition", &Self::ColorTransition);
    fields.Required("Bulbs", &Self::Bulbs).Required("UnlitBulbs", &Self::UnlitBulbs);
    fields.Required("loadMainMenu", &Self::loadMainMenu).State("IsNighttime", &Self::IsNighttime);
}

void BadEndingScript::Start() {
    TakeOverWholly(kOutdoorStart);
    LeaveSchool();
    gc->SetNoclip(false);
    PlayOneShotWC(*audioDevice, gc->aud_Switch);
}

void BadEndingScript::Update() {
    HoldToWalk(10);
    // The walk starts at z -55, so night comes 85 units on. The exchange runs only once that point
    // is reached and yields false just the first time, so walking back and forth cannot start a
    // second nightfall.
    if (player->Position().z >= kNightfallZ && !std::exchange(IsNighttime, true)) StartRoutine(NightTimeEnter());
}

Routine BadEndingScript::NightTimeEnter() {
    Atmosphere& air = Atmosphere::Current();
    air.sky = nightSky;
    air.fog = true;
    audioDevice->loop = true;
    audioDevice->PlayClip(music);
    // Volume, colour and density share one fraction: at 0.5 the volume is 0.5 and the fog density
    // 0.035.
    co_await Tween(1, [&](float dusk) {
        audioDevice->volume = dusk;
        air.fogColor = Gradient(ColorTransition, dusk);
        air.fogDensity = kNightFog * dusk;
    });
    UnlitBulbs->SetActive(false);
    Bulbs->SetActive(true);
}

void BadEndingScript::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other)) return;
    // Earned only when no notebook was passed: 7 failed of 7 counts, 6 of 7 does not.
    if (gc->failedNotebooks >= gc->notebooks) AchievementManager::Earn(Achievements::CheatedEnding);
    StartRoutine(End());
}

Routine BadEndingScript::End() {
    // A source of its own, so the lowered pitch does not touch the music still playing on
    // audioDevice.
    AudioSource& chime = object.Add<AudioSource>();
    chime.pitch = TimeSpeed() * 0.5f;
    PlayOneShotWC(chime, endSound);
    // A clip of 3 seconds waits 3 + 4 = 7 seconds at a TimeSpeed of 1, and 11 at 2.
    co_await RealSeconds(endSound->Length() + TimeSpeed() * 4);
    audioDevice->Stop();
    HideTouchControls();
    loadMainMenu->SetActive(true);
}

}  // namespace zt
