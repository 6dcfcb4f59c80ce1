/*
 * Switches the main camera's occlusion culling off when the player is first seen in the zone, and
 * goes back to the stored setting on the way out. In any other mode the whole object is destroyed
 * on waking.
 */
#include "game/core/OptimizationColliderFT.h"

#include "engine/render/Camera.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "game/core/GameOptimizer.h"
#include "game/core/Settings.h"
#include "game/session/player/Contacts.h"

namespace zt {
namespace {

const Registration<OptimizationColliderFT> registration{"OptimizationColliderFT"};

}  // namespace

void OptimizationColliderFT::Awake() {
    if (Settings::GetString("ModeType", "") != "FT") Destroy(object);
}

void OptimizationColliderFT::OnTriggerStay(Collider& other) {
    // The exchange lets only the first stay of a visit touch the camera. Other colliders never
    // reach it, so they cannot mark the zone as entered.
    if (IsPlayer(other) && !std::exchange(IsInside, true)) Camera::Main()->occlusionCulling = false;
}

void OptimizationColliderFT::OnTriggerExit(Collider& other) {
    if (!IsPlayer(other)) return;
    IsInside = false;
    Camera::Main()->occlusionCulling = Settings::GetBool("OcclusionCulling", GameOptimizer::OptimizationDefault());
}

}  // namespace zt
