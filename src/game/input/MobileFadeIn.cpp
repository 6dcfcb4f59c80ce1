/*
 * While touch is in use, keeps an animator flag set during a touch and for five seconds after it.
 */
#include "game/input/MobileFadeIn.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "game/Platforms/Controller.h"

namespace zt {
namespace {

const Registration<MobileFadeIn> registration{"MobileFadeIn"};

constexpr float kSecondsShown = 5;

}  // namespace

void MobileFadeIn::Describe(Fields& fields) {
    fields.Required("anim", &MobileFadeIn::anim).State("Duration", &MobileFadeIn::duration);
}

void MobileFadeIn::Update() {
    if (!TouchControls::Detected()) return;
    // Any finger restores the full time, even a resting one. Without one the count stops at 0,
    // where it also starts, so the flag is off until the first touch.
    duration = Input::Touches().empty() ? std::max(duration - Time::Delta(), 0.0f) : kSecondsShown;
    anim->SetBool("b", duration > 0);
}

}  // namespace zt
