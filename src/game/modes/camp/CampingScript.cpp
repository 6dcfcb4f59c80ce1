/*
 * Runs the timed camp round: Update counts the clock down, lets the player drop carried sticks and
 * brings or removes Vudi according to whether the player is detected. The stick count is shared
 * with the fire, which reads it, empties it through clearSticks and calls TovinMad when its fuel
 * is gone. When the clock ends, Win raises winTrue, and from then on Update waits for the input
 * that loads the Starter scene. The remaining components are the bus trigger, the greeting before
 * the trip and the saved high score.
 */
#include "game/modes/camp/CampingScript.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Atmosphere.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/Platforms/PlatTools.h"
#include "game/characters/VudiScript.h"
#include "game/core/CaptionExtensions.h"
#include "game/core/CaptionsManager.h"
#include "game/core/Settings.h"
#include "game/frontend/LoadingScreen.h"
#include "game/modes/camp/FireScript.h"
#include "game/modes/camp/TripScreens.h"
#include "game/session/Roles.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<CampingScript> registration{"CampingScript"};
const Registration<CampScene> campScene{"CampScene"};
const Registration<TovinLetsGoCampScript> letsGo{"TovinLetsGoCampScript"};
const Registration<CampingScore> campingScore{"CampingScore"};

constexpr float kOptimizedFog = 0.02f;
constexpr float kDroppedHeight = 4.5f;
/// How fast the sky darkens while Vudi raz Erizerid is about, and brightens again.
constexpr float kExposureRate = 0.15f;
/// From this many sticks on, the load slows the player.
constexpr int kLightestLoad = 4;
// The value StickLoad climbs towards as the sticks pile up.
constexpr float kLoadSlowing = 8;

// Ends the caption that belongs to the instructions clip. Without a captions manager there is
// nothing to remove.
void RemoveInstructionCaption(const AudioSource& instructions) {
    if (const Ref<CaptionsManager> captions = CaptionExtensions::CM()) {
        captions->DeleteClipCaption(instructions.object, instructions.clip.Name());
    }
}

}  // namespace

void CampingScript::Describe(Fields& fields) {
    using Self = CampingScript;
    fields.Required("tov_instructions", &Self::tov_instructions).Required("tovinCamp", &Self::tovinCamp);
    fields.Required("tutorTovin", &Self::tutorTovin).Required("tovin", &Self::tovin);
    fields.Required("timeText", &Self::timeText).Required("sticksText", &Self::sticksText);
    fields.Required("winScreen", &Self::winScreen).Required("stickClone", &Self::stickClone);
    fields.Required("ps", &Self::ps).Required("camping", &Self::camping);
    fields.Required("vudi", &Self::vudi).Required("vudiScript", &Self::vudiScript);
    fields.Optional("fogDivisor", &Self::fogDivisor).Optional("Particle", &Self::Particle);
    fields.State("played", &Self::played).State("time", &Self::time).State("winTrue", &Self::winTrue);
    fields.State("sticks", &Self::sticks).State("Active", &Self::Active).State("Optimized", &Self::Optimized);
    fields.Action("AddSticks", &Self::AddSticks)
        .Action("clearSticks", &Self::clearSticks)
        .Action("Win", &Self::Win)
        .Action("TovinMad", &Self::TovinMad);
    fields.Action("ActivateVudi", &Self::ActivateVudi);
}

// The optimized setting gets one fixed fog here. ActivateVudi then starts no fog routine, so this
// density stays for the whole round.
void CampingScript::Awake() {
    instance = *this;
    Optimized = Settings::GetBool("Optimize", false);
    if (!Optimized) return;
    Atmosphere& atmosphere = Atmosphere::Current();
    atmosphere.ambient = kWhite;
    atmosphere.fog = true;
    atmosphere.fogDensity = kOptimizedFog;
    if (Particle) Particle->SetActive(false);
}

void CampingScript::Start() {
    tov_instructions->Play();
    // Lets Update tell instructions that have ended from ones that were not started yet.
    played = true;
    time = kRunSeconds;
    UpdateStickCount();
    Atmosphere::Current().skyExposure = kSkyExposure;
}

void CampingScript::Update() {
    tovinCamp->SetBool("TovinCampTalking", tov_instructions->IsPlaying());
    // Hiding the teacher also closes this branch, so the caption is removed once and not in every
    // later frame.
    if (played && !tov_instructions->IsPlaying() && tutorTovin->IsActiveSelf()) {
        RemoveInstructionCaption(*tov_instructions);
        tutorTovin->SetActive(false);
    }

    if (Time::Scale() != 0 && !winTrue) {
        if (time > 0) time -= Time::Delta();
        // The text is rounded, so with 0.4 seconds left it already reads 0 while the round still
        // runs.
        timeText->text = format("Time Left: {}", RoundToInt(std::max(time, 0.0f)));
        if (time <= 0) {
            time = 0;
            // Win sets winTrue, which keeps this block from being entered again.
            Win();
        }
    }

    if (winTrue) {
        if (TripScreens::WantsToLeave()) Scenes::Load("Starter");
    } else if (PlatTools::GetPlatformPlayer().GetButtonDown("DropItem") && Time::Scale() != 0 && sticks > 0) {
        // The check for sticks > 0 belongs to this call: DropSticks itself takes one off without
        // looking.
        DropSticks(ps->Position());
    }
    UpdateVudi();
}

// Called every frame, with three outcomes. A detected player brings Vudi unless he is disabled;
// otherwise a Vudi who is not angry is sent away and his anger cleared; an angry one is left as he
// is, so losing sight of the player does not end the chase by itself.
void CampingScript::UpdateVudi() {
    if (ps->detected && !vudiScript->disabled) {
        ActivateVudi(true);
    } else if (!vudiScript->angry) {
        ActivateVudi(false);
        vudiScript->anger = 0;
        vudiScript->gettingAngry = false;
    }
}

void CampingScript::AddSticks(int amount) {
    sticks += amount;
    UpdateStickCount();
}

void CampingScript::clearSticks() {
    sticks = 0;
    UpdateStickCount();
}

void CampingScript::UpdateStickCount() {
    sticksText->text = format("{} sticks", sticks);
}

// Puts one stick down at the player's x and z but at a fixed height, whatever height the player
// stands at. The copy is switched on explicitly, so it does not depend on the state of stickClone.
void CampingScript::DropSticks(Vec3 place) {
    Object& dropped = Instantiate(*stickClone, {place.x, kDroppedHeight, place.z}, ps->object.Rotation());
    dropped.SetName("FirewoodPickup");
    dropped.SetActive(true);
    sticks -= 1;
    UpdateStickCount();
}

// The loss rises steeply at first and then flattens: 3 sticks cost 0, 4 cost 8 * 1 / 3 or about
// 2.67, 5 cost 8 * 2 / 4 = 4, and 9 cost 8 * 6 / 8 = 6. The early return also keeps the divisor at
// 3 or more.
float CampingScript::StickLoad(int sticks) {
    if (sticks < kLightestLoad) return 0;
    return kLoadSlowing * static_cast<float>(sticks - 3) / static_cast<float>(sticks - 1);
}

void CampingScript::Win() {
    // In multiplayer time goes on, so it is winTrue, not the time scale, that stops the countdown
    // and the dropping of sticks there.
    if (!IsMultiplayer()) Time::SetScale(0);
    winTrue = true;
    winScreen->SetActive(true);
}

// Called when the fire dies, possibly in the middle of the instructions. Hiding tutorTovin shuts
// the branch in Update that would remove the caption, so it has to be removed here as well.
void CampingScript::TovinMad() {
    tovin->SetActive(true);
    tov_instructions->Stop();
    tutorTovin->SetActive(false);
    RemoveInstructionCaption(*tov_instructions);
}

void CampingScript::ActivateVudi(bool active) {
    // UpdateVudi asks every frame. Without this return the fog routine would be restarted each
    // time and never get past its beginning.
    if (active == Active) return;
    vudi->SetActive(active);
    if (!Optimized) {
        // The routine for the other direction may still be under way, and both would pull at the
        // same exposure.
        fogRoutine.Stop();
        fogRoutine = StartRoutine(active ? FogOn() : FogOff());
    }
    Active = active;
}

// Darkens the sky to 0 and thickens the fog by the exposure lost so far. From 0.38 at 0.15 a
// second this takes about 2.5 seconds and, with the default divisor of 60, ends at a density near
// 0.0063.
Routine CampingScript::FogOn() {
    Atmosphere& atmosphere = Atmosphere::Current();
    atmosphere.fog = true;
    const float start = atmosphere.skyExposure;
    while (atmosphere.skyExposure > 0) {
        atmosphere.skyExposure -= kExposureRate * Time::Delta();
        atmosphere.fogDensity = (start - atmosphere.skyExposure) / fogDivisor;
        co_await NextFrame();
    }
}

Routine CampingScript::FogOff() {
    // The fog thins from where it stands to nothing while the sky comes back.
    Atmosphere& atmosphere = Atmosphere::Current();
    const float startDensity = atmosphere.fogDensity;
    const float startExposure = atmosphere.skyExposure;
    while (atmosphere.skyExposure < kSkyExposure) {
        atmosphere.skyExposure += kExposureRate * Time::Delta();
        // The share of the way still to go: from a start of 0, an exposure of 0.19 leaves half the
        // density. The clamp catches the last step, which can overshoot and make the share
        // negative; the 1e-3 keeps the divisor from getting close to zero.
        const float left = (kSkyExposure - atmosphere.skyExposure) / std::max(kSkyExposure - startExposure, 1e-3f);
        atmosphere.fogDensity = startDensity * std::clamp(left, 0.0f, 1.0f);
        co_await NextFrame();
    }
    // Trims the overshoot of the last step.
    atmosphere.skyExposure = kSkyExposure;
    atmosphere.fog = false;
}

void CampScene::Describe(Fields& fields) {
    fields.Required("LoadingBus", &CampScene::LoadingBus).Required("Screen", &CampScene::Screen);
    fields.Optional("destination", &CampScene::destination);
}

void CampScene::OnTriggerEnter(Collider& /*other*/) {
    // Further colliders, or the same one entering again, must not start a second load.
    if (std::exchange(leaving, true)) return;
    LoadingBus->SetActive(true);
    Screen->StartRoutine(Screen->LoadScene(destination));
    if (const Ref<Object> controls = FindObject("MobileControls")) controls->SetActive(false);
}

void TovinLetsGoCampScript::Describe(Fields& fields) {
    fields.Required("tovin", &TovinLetsGoCampScript::tovin)
        .Required("tovinLetsGo", &TovinLetsGoCampScript::tovinLetsGo);
}

void TovinLetsGoCampScript::Update() {
    tovin->SetBool("TovinCampTalking", tovinLetsGo->IsPlaying());
}

void TovinLetsGoCampScript::OnTriggerEnter(Collider& other) {
    constexpr float kGreetingDelay = 0.1f;
    // The tag is tested first, so that something other than the player passing through does not
    // use up the one greeting.
    if (other.object.tag == "Player" && !std::exchange(greeted, true)) tovinLetsGo->PlayDelayed(kGreetingDelay);
}

void CampingScore::Describe(Fields& fields) {
    fields.Required("text", &CampingScore::text);
}

void CampingScore::Start() {
    text->text = format("High Score:\n{}", Settings::GetInt("HighCampScore", 0));
}

}  // namespace zt
