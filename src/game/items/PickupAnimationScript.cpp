/*
 * Moves an object up and down along a sine, driven by the frame count in the ordinary update or,
 * when optimized, by the clock in the render callback. Both paths end in `Bob`, which replaces the
 * whole local position, so any sideways offset is lost.
 */
#include "game/items/PickupAnimationScript.h"

#include "engine/render/Camera.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "game/core/GameOptimizer.h"
#include "game/core/Settings.h"

namespace zt {
namespace {

const Registration<PickupAnimationScript> registration{"PickupAnimationScript"};

constexpr float kFarthestBobbing = 125;
/// The distance from which it would be moved once a second.
constexpr float kDistancePerWaitSecond = 400;
constexpr int kFramesPerSwing = 360;

}  // namespace

void PickupAnimationScript::Describe(Fields& fields) {
    using Self = PickupAnimationScript;
    fields.Optional("NoOptimize", &Self::NoOptimize);
    fields.Optional("amplitude", &Self::amplitude).Optional("centerY", &Self::centerY);
}

void PickupAnimationScript::Start() {
    OnOptimized = !NoOptimize && Settings::GetBool("Optimize", GameOptimizer::OptimizationDefault());
}

void PickupAnimationScript::Update() {
    // The modulo keeps the angle between 0 and 359 degrees: frame 450 gives 90, which with the
    // default values is a height of 1.5.
    if (!OnOptimized) Bob(glm::radians(static_cast<float>(Time::FrameCount() % kFramesPerSwing)));
}

void PickupAnimationScript::OnWillRender(Camera& camera) {
    if (!OnOptimized) return;
    time += Time::Delta();
    if (time < waitTime) return;
    time = 0;

    const float distance = Distance(camera.Position(), Position());
    if (distance > kFarthestBobbing) return;
    // At 100 units the next move waits 0.25 seconds.
    waitTime = distance / kDistancePerWaitSecond;
    Bob(2 * static_cast<float>(Time::Now()));
}

void PickupAnimationScript::Bob(float radians) {
    object.SetLocalPosition(kUp * (std::sin(radians) * amplitude + centerY));
}

}  // namespace zt
