#pragma once

#include <optional>

#include "engine/physics/Collider.h"

namespace zt {

enum class Triggers { Hit, Ignore };

inline constexpr LayerMask kRaycastLayers = kAllLayers.Without(Layer::IgnoreRaycast);

struct RayOptions {
    float distance = kInfinity;
    LayerMask mask = kRaycastLayers;
    Triggers triggers = Triggers::Hit;
};

struct RayHit {
    Ref<Collider> collider;
    Ref<Object> object;  ///< the collider's
    Vec3 point{};
    Vec3 normal{};
    float distance = 0;
};

/// Queries see every collider as it is now, even if it was moved or hidden earlier in the frame.
namespace Physics {

/// The nearest hit, skipping the colliders that the ray starts in. The direction may have any length.
std::optional<RayHit> Raycast(const Ray& ray, const RayOptions& options = {});
/// In the order of their creation.
Refs<Collider> OverlapSphere(Vec3 center, float radius, LayerMask mask = kAllLayers, Triggers triggers = Triggers::Hit);
inline bool CheckSphere(Vec3 center, float radius, LayerMask mask = kAllLayers, Triggers triggers = Triggers::Hit) {
    return !OverlapSphere(center, radius, mask, triggers).empty();
}

/// The two neither block nor report each other, for as long as both live.
void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
/// Holds across scene loads.
void IgnoreLayerCollision(Layer a, Layer b, bool ignore = true);

// The engine's side.

/// Moves an object in a straight line, touching every trigger on the way.
void Glide(Object& object, Vec3 position);
/// Moves the bodies, then reports the contacts.
void Step();
void End();

}  // namespace Physics

}  // namespace zt
