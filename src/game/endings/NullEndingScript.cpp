/*
 * Takes over from NullManager to stage an ending. Start quiets the old session and places its
 * player here; InitEnding, bound as an action, shows the characters and plays nullClip, and once
 * that clip stops Update leaves for "Starter". Within the glitch window Update ticks the last
 * rotations while GlitchLast swings the music's intensity beside it, both going by the time that
 * Update counts.
 */
#include "game/endings/NullEndingScript.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/core/AchievementManager.h"
#include "game/core/GameOptimizer.h"
#include "game/core/Settings.h"
#include "game/events/FogScript.h"
#include "game/modes/NullManager.h"
#include "game/modes/NullMusicManager.h"
#include "game/modes/NullRotation.h"
#include "game/modes/NullRotationManager.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<NullEndingScript> registration{"NullEndingScript"};

constexpr float kRoomView = 60, kRoomFarClip = 200;
constexpr float kWalkingSpeed = 10;

bool Optimized() {
    return Settings::GetBool("Optimize", GameOptimizer::OptimizationDefault());
}

}  // namespace

void NullEndingScript::Describe(Fields& fields) {
    using Self = NullEndingScript;
    fields.Optional("audioDevice", &Self::audioDevice).Required("nullClip", &Self::nullClip);
    fields.Required("GameOver", &Self::GameOver).Required("characters", &Self::characters);
    fields.Required("NullAnim", &Self::NullAnim).Optional("LastNULLRotations", &Self::LastNULLRotations);
    fields.State("initEnding", &Self::initEnding).State("time", &Self::time);
    fields.Action("InitEnding", &Self::InitEnding);
}

void NullEndingScript::Start() {
    if (const Ref<Camera> camera = Camera::Main()) {
        camera->fieldOfView = kRoomView;
        camera->farClip = kRoomFarClip;
        camera->showsSky = false;
    }
    const Ref<NullManager> manager = NullManager::Instance;
    Manager = manager->Music->SchoolRhythm;
    // When optimized, the rotations are removed at once and GlitchLast later returns without doing
    // anything, so the ending plays without its glitch.
    if (Optimized()) StartRoutine(DeleteRemaining());
    Manager->Intensity = 0;
    const Ref<GameControllerScript> gc = manager->gc;
    manager->object.Parent()->SetActive(false);

    ps = gc->player;
    ps->SetPosition(Position());
    ps->SetRotation(kNoRotation);
    ps->SetHudOff();

    gc->SetAllCharacters(false);
    gc->EnableExitMode(false);
    gc->audioDevice->mute = true;
    gc->audioDevice->Stop();
    gc->StopNoise();
    if (const Ref<FogScript> fog = gc->Get<FogScript>()) fog->stopFog = true;
    Atmosphere::Current().fog = false;

    // The field is optional in Describe, while InitEnding and Update use it untested, so a source
    // is made when the scene gives none.
    if (!audioDevice) {
        audioDevice = object.Add<AudioSource>();
        audioDevice->group = AudioGroup::Character;
    }
    if (const Ref<Object> environment = FindObject("Environment")) environment->SetActive(false);
}

void NullEndingScript::Update() {
    ps->stamina = 0;
    ps->walkSpeed = kWalkingSpeed;
    if (!initEnding) return;
    if (!audioDevice->IsPlaying()) {
        AchievementManager::Earn(Achievements::undefined);
        Scenes::Load("Starter");
        // Cleared so that the award and the load are not repeated if Update runs again before the
        // scene changes.
        initEnding = false;
        return;
    }
    time += Time::UnscaledDelta();
    if (time >= kGlitchFrom && time < kGlitchUntil) {
        TickLast();
        // The exchange hands back the old value, so the routine starts on the first frame inside
        // the window and on no later one.
        if (!std::exchange(InitEnding_Glitch, true)) StartRoutine(GlitchLast());
    }
}

void NullEndingScript::InitEnding() {
    characters->SetActive(true);
    // The clip has to be playing once initEnding is true, or the next Update would take the
    // silence for the end.
    audioDevice->PlayClip(nullClip);
    NullAnim->SetTrigger("play");
    initEnding = true;
}

void NullEndingScript::TickLast() const {
    for (const Ref<NullRotation>& rotation : LastNULLRotations) {
        if (rotation) rotation->Tick();
    }
}

Routine NullEndingScript::GlitchLast() {
    if (Optimized()) co_return;
    Manager->Multiplier = 1;
    Manager->NegativeVal = 1;
    float swing = 0;
    float multiplier = 0.25f;
    int phase = 0;
    // A source of its own lets the crash be stopped without cutting audioDevice, whose silence
    // would end the scene.
    AudioSource& crash = object.Add<AudioSource>();
    crash.group = AudioGroup::Sound;
    crash.PlayOneShot(GameOver);
    while (time < kGlitchUntil) {
        const float dt = Time::UnscaledDelta();
        // Grows from 0.25 by 0.375 a second, so after two seconds it is 1 and the intensity equals
        // the full swing.
        multiplier += 0.375f * dt;
        NullRotationManager::Swing(swing, phase, multiplier, 0.025f, dt);
        Manager->Intensity = multiplier * swing;
        co_await NextFrame();
    }
    Manager->Intensity = 0;
    Manager->Multiplier = 0;
    // Update no longer ticks from kGlitchUntil on, so this passes on the intensity that has just
    // been set to 0.
    TickLast();
    crash.Stop();
    Destroy(&crash);
    StartRoutine(DeleteRemaining());
}

Routine NullEndingScript::DeleteRemaining() {
    for (const Ref<NullRotation>& rotation : LastNULLRotations) {
        if (rotation) Destroy(&rotation->object);
        // Waits after every entry, empty ones too, which spreads the removal over one object a
        // frame.
        co_await NextFrame();
    }
}

}  // namespace zt
