/*
 * Answers ray and sphere queries, and drives the physics step. Queries take candidates from
 * `Space`, filter them by layer and trigger, then measure against the placed shapes. A step moves
 * the bodies before `Contacts` reports, so callbacks tell of the poses the bodies have reached.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Contacts.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Space.h"

namespace zt::Physics {
namespace {

bool Passes(const Collider& collider, LayerMask mask, Triggers triggers) {
    return mask.Has(collider.object.GetLayer()) && (triggers == Triggers::Hit || !collider.IsTrigger());
}

/// Of two hits at one place, such as a door's trigger and its barrier, the older collider wins.
bool Precedes(const Collider& collider, float distance, const RayHit& hit) {
    constexpr float kTie = 1e-3f;
    // Hits at 2.0 and 2.0005 count as one place, so the lower instance id decides.
    if (std::abs(distance - hit.distance) > kTie) return distance < hit.distance;
    return collider.InstanceId() < hit.collider->InstanceId();
}

void SetIgnored(Collider& collider, Collider& other, bool ignore) {
    Refs<Collider>& ignored = collider.placement.ignored;
    // Clearing the old entry first avoids duplicates when a pair is ignored twice, and is all that
    // ending the ignoring takes. Entries of dead colliders go too.
    std::erase_if(ignored, [&](const Ref<Collider>& entry) { return !entry || entry == &other; });
    if (ignore) ignored.emplace_back(other);
    Space::NoteChange(collider);
}

}  // namespace

std::optional<RayHit> Raycast(const Ray& ray, const RayOptions& options) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    if (unit.direction == kZero) return std::nullopt;
    std::optional<RayHit> nearest;
    Space::AlongRay(unit, options.distance, [&](Collider& collider) {
        if (Passes(collider, options.mask, options.triggers)) {
            const auto impact = Sweep({unit.origin}, unit.direction, options.distance, collider.placement.shape);
            if (impact && impact->distance > 0 && (!nearest || Precedes(collider, impact->distance, *nearest))) {
                nearest = {collider, collider.object, unit.At(impact->distance), impact->normal, impact->distance};
            }
        }
        // The range to beat: the nearest hit so far, or the full distance before there is one.
        return nearest ? nearest->distance : options.distance;
    });
    return nearest;
}

Refs<Collider> OverlapSphere(Vec3 center, float radius, LayerMask mask, Triggers triggers) {
    const Shape sphere{.center = center, .radius = radius};
    Refs<Collider> found;
    for (Collider* collider : Space::Near(sphere.GetBounds())) {
        // Bounds only pick candidates; the exact gap decides, and a sphere that just touches
        // counts.
        if (Passes(*collider, mask, triggers) && Separate(sphere, collider->placement.shape).gap <= 0) {
            found.emplace_back(collider);
        }
    }
    return found;
}

// Both sides are written because `Contacts::CanMeet` looks only at the list of its first argument.
void IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    SetIgnored(a, b, ignore);
    SetIgnored(b, a, ignore);
}

void IgnoreLayerCollision(Layer a, Layer b, bool ignore) {
    Contacts::IgnoreLayers(a, b, ignore);
}

void Glide(Object& object, Vec3 position) {
    const Vec3 offset = position - object.Position();
    ForEachColliderIn(object, [offset](Collider& collider) {
        // Must come before the object moves, as the search for triggers starts from the present
        // shape. It also advances `steppedCenter`, so the next report does not search the same
        // stretch again.
        if (collider.IsActiveAndEnabled()) Contacts::Travel(collider, offset);
    });
    object.SetPosition(position);
}

void Step() {
    Rigidbody::StepAll();
    Contacts::Report();
}

void End() {
    Contacts::Reset();
}

}  // namespace zt::Physics
