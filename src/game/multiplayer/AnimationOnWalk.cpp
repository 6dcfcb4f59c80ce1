/*
 * Turns the poses that arrive for another player's model into steady movement. A received pose is
 * only stored as a target, and Update closes part of the distance each frame on unscaled time. The
 * walk animation hangs on a separate timer, which `Moving` refills and Update runs down.
 */
#include "game/multiplayer/AnimationOnWalk.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"

namespace zt {
namespace {

const Registration<AnimationOnWalk> registration{"AnimationOnWalk"};

/// Closer than this the model is where it should be.
constexpr float kArrivedSquared = 1e-10f;
// The absolute dot product of two rotations is the cosine of half the angle between them, so this
// is about 0.16 degrees.
constexpr float kSameRotation = 0.999999f;
constexpr std::string_view kWalking = "w";

}  // namespace

void AnimationOnWalk::Describe(Fields& fields) {
    fields.Optional("anim", &AnimationOnWalk::anim).Optional("CurrentItemSlot", &AnimationOnWalk::CurrentItemSlot);
    fields.Optional("YAddition", &AnimationOnWalk::YAddition).State("AnimTime", &AnimationOnWalk::AnimTime);
    fields.State("CurrentBoolean", &AnimationOnWalk::CurrentBoolean)
        .State("NextPosition", &AnimationOnWalk::NextPosition);
    fields.Action("Moving", &AnimationOnWalk::Moving).Action("UpdatePos", &AnimationOnWalk::UpdatePose);
}

void AnimationOnWalk::Awake() {
    const Ref<Object> parent = object.Parent();
    t = parent ? parent : Ref<Object>(object);
    NextPosition = t->Position();
    NextRotation = t->Rotation();
}

void AnimationOnWalk::UpdatePos(Vec3 position, Quat rotation) {
    NextPosition = position;
    if (YAddition != 0) NextPosition.y += YAddition;
    NextRotation = rotation;
    posed = true;
}

bool AnimationOnWalk::Changes(Vec3 position, Vec3 angles) const {
    // `NextPosition` already holds the addition, so it is added here too: with -1, a height of 5
    // was stored as 4, and 5 - 1 - 4 leaves no change.
    const Vec3 offset = position + Vec3(0, YAddition, 0) - NextPosition;
    return !posed || glm::dot(offset, offset) >= kArrivedSquared ||
           std::abs(glm::dot(FromEuler(angles), NextRotation)) <= kSameRotation;
}

void AnimationOnWalk::Update() {
    const float delta = Time::UnscaledDelta();
    // Taken before the timer runs down, so a refill counts for at least one frame, however long
    // that frame is.
    const bool walking = AnimTime > 0;
    AnimTime = std::max(0.0f, AnimTime - delta);
    if (walking != CurrentBoolean) {
        CurrentBoolean = walking;
        if (anim) anim->SetBool(std::string(kWalking), walking);
    }

    if (!posed) return;
    // A frame of 0.016 s covers 32% of what is left; from 0.05 s on the clamp lands exactly on the
    // target instead of past it.
    const float fraction = std::clamp(delta * kGlidePerSecond, 0.0f, 1.0f);
    const Vec3 position = t->Position();
    if (glm::dot(NextPosition - position, NextPosition - position) >= kArrivedSquared) {
        t->SetPosition(Lerp(position, NextPosition, fraction));
    }
    const Quat rotation = t->Rotation();
    if (std::abs(glm::dot(rotation, NextRotation)) <= kSameRotation)
        t->SetRotation(Lerp(rotation, NextRotation, fraction));
}

}  // namespace zt
