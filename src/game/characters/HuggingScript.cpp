/*
 * Carries a rigid body along with its pusher: a touch records the push velocity and restarts a
 * one-second timer, and each physics step imposes that velocity while the timer runs.
 */
#include "game/characters/HuggingScript.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "game/characters/PrizeRobot.h"

namespace zt {
namespace {

const Registration<HuggingScript> registration{"HuggingScript"};

/// The share of its own velocity that a pushed body keeps.
constexpr float kOwnShare = 0.1f;

}  // namespace

void HuggingScript::Update() {
    Time::CountDown(failSave);
}

void HuggingScript::FixedUpdate() {
    if (failSave > 0) Get<Rigidbody>()->velocity = otherVelocity;
}

void HuggingScript::OnTriggerStay(Collider& other) {
    if (other.Name() != "1st Prize") return;
    // With the pusher at 10 and the body at 2 the same way, this gives 10.2.
    otherVelocity = Get<Rigidbody>()->velocity * kOwnShare + other.Get<FirstPrizeScript>()->GetVelocity();
    failSave = 1;
}

void HuggingScript::OnTriggerExit(Collider& /*other*/) {
    failSave = 0;
}

}  // namespace zt
