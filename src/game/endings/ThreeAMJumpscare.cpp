/*
 * Plays a scare with a rumble and then closes the application. Two instances share this code and
 * are told apart by B. When BlankfaceJumpscare is set, the one without B hands over to G in Awake;
 * otherwise Start checks the hour and Update waits for the end, by sound for one face and by time
 * for the other.
 */
#include "game/endings/ThreeAMJumpscare.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "game/Platforms/CurrentDevice.h"
#include "game/core/ApplicationConfigure.h"
#include "game/frontend/SceneFlow.h"

namespace zt {
namespace {

const Registration<threeAMJumpscare> registration{"threeAMJumpscare"};

constexpr float kBlankfaceSeconds = 2.5f;
constexpr float kScareVolume = 2;
constexpr float kRumbleSeconds = 1;
constexpr float kRumbleStrength = 50;

}  // namespace

void threeAMJumpscare::Describe(Fields& fields) {
    using Self = threeAMJumpscare;
    fields.Optional("audioDevice", &Self::audioDevice).Optional("test", &Self::test).Optional("B", &Self::B);
    fields.Optional("G", &Self::G).State("Duration", &Self::Duration);
    fields.State("BlankfaceJumpscare", &BlankfaceJumpscare);
}

void threeAMJumpscare::Awake() {
    if (!BlankfaceJumpscare || B) return;
    G->SetActive(true);
    if (const Ref<Object> parent = object.Parent()) parent->SetActive(false);
}

void threeAMJumpscare::Start() {
    // An instance that has handed over must neither play its sound nor send the player to the
    // menu.
    if (!B && BlankfaceJumpscare) return;
    if (!IsThreeOClock() && !test) return Scenes::Load("MainMenu");
    Audio::SetListenerVolume(kScareVolume);
    if (!B) {
        audioDevice->Play();
        scared = true;
    }
    CurrentDevice::VibrateDeviceAndController(kRumbleSeconds, kRumbleStrength, kRumbleStrength);
}

void threeAMJumpscare::Update() {
    if (B) {
        Duration += Time::Delta();
        if (Duration < kBlankfaceSeconds) return;
        // The flag is static and outlives the scene, so it is cleared for the next visit.
        BlankfaceJumpscare = false;
        return Close();
    }
    // Once the scare has begun it is seen to its end, even when the hour turns meanwhile.
    if (scared && !audioDevice->IsPlaying()) Close();
}

void threeAMJumpscare::Close() {
    ApplicationConfigure::closeApplication();
    SetEnabled(false);
}

}  // namespace zt
