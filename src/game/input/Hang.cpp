/*
 * Drives a fading rumble from static state: Play arms it without needing an instance, and the
 * Update of a live one feeds the motors until the strength has run out.
 */
#include "game/input/Hang.h"

#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "game/Platforms/CurrentDevice.h"

namespace zt {
namespace {

const Registration<Hang> registration{"Hang"};

constexpr float kFirstStrength = 0.8f;
constexpr float kFadePerSecond = 0.6f;

}  // namespace

void Hang::Play() {
    vibrateDuration = kFirstStrength;
    play = true;
}

void Hang::Update() {
    if (!play) return;
    if (vibrateDuration <= 0) return Stop();
    CurrentDevice::VibrateController(vibrateDuration, vibrateDuration);
    // Real time lets the rumble fade even while the game's clock is stopped. From 0.8 at 0.6 per
    // second it lasts about 1.3 seconds.
    vibrateDuration -= kFadePerSecond * Time::UnscaledDelta();
}

void Hang::OnDisable() {
    // Once disabled, Update could no longer lower the strength or stop the motors.
    if (play) Stop();
}

void Hang::Stop() {
    play = false;
    CurrentDevice::StopVibrateController();
}

}  // namespace zt
