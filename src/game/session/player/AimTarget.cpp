/*
 * Tells whether the player points at an object and clicks it. Distance is tested first, so the ray
 * through the reticle is cast only for an owner in reach, and the hand and the button come into
 * play only after the ray has hit.
 */
#include "game/session/player/AimTarget.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/input/InteractScript.h"
#include "game/session/Roles.h"
#include "game/session/RunRules.h"
#include "game/session/player/PlayerScript.h"
#include "game/session/player/ReticleScript.h"

namespace zt {

bool AimTarget::Pressed(float reach, Ref<Collider> collider) const {
    if (!IsAimedAt(reach, collider)) return false;
    ShowHand();
    return InteractPressed();
}

bool AimTarget::IsAimedAt(float reach, Ref<Collider> collider) const {
    if (!IsInReach(reach)) return false;
    const Ref<Collider> hit = UnderReticle();
    // With no `collider` given, objects are compared by address, so a collider that belongs to
    // another object, even a child, does not count.
    return hit && (collider ? hit == collider : &hit->object == &owner.object);
}

bool AimTarget::IsInReach(float reach) const {
    // Shared by all, since many ask for a moment only (an elevator's button) and the search goes through every class.
    static Ref<PlayerScript> player;
    const PlayerScript* found = player.Pointer();
    // The search runs again whenever the kept reference yields null. While it finds no player,
    // nothing is in reach.
    if (!found) found = (player = Find<PlayerScript>()).Pointer();
    return found && Distance(found->Position(), owner.Position()) < reach;
}

Ref<Collider> AimTarget::UnderReticle() {
    return UnderReticle(kRaycastLayers);
}

Ref<Collider> AimTarget::UnderReticle(LayerMask layers) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return nullptr;
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(ReticleScript::Position()), {.mask = layers});
    return hit ? hit->collider : nullptr;
}

bool AimTarget::InteractPressed() {
    return InteractScript::isInteracting && TimeRuns() && !IsMovementPaused();
}

void AimTarget::ShowHand() {
    ReticleScript::ShowHand();
}

}  // namespace zt
