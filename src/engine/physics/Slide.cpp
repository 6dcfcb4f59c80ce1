#include "engine/physics/Slide.h"

#include "engine/physics/Contacts.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Space.h"

namespace zt {
namespace {

constexpr int kMaxSurfaces = 4;
constexpr float kNegligible = 2e-3f;
/// Something driven that is further in than this was put there, like a shot in its shooter, and is free to leave.
constexpr float kEmbedded = 0.25f;

struct Blocker {
    Collider* own = nullptr;
    Collider* other = nullptr;
    Separation atStart{};  ///< before the slide, which most steps ask about twice

    Shape OwnShape(Vec3 shift) const { return own->placement.shape.MovedBy(shift); }
    Separation SeparationAt(Vec3 shift) const { return Separate(OwnShape(shift), other->placement.shape); }
};

/// A steep surface counts as upright, so that walking into the edge of a desk does not climb it.
Vec3 Steadied(Vec3 normal) {
    return IsFloor(normal) || IsFloor(-normal) ? normal : Normalized(WithY(normal, 0));
}

/// The shortest move along the steadied normal that ends an overlap.
Vec3 WayOut(const Separation& separation) {
    const Vec3 normal = Steadied(separation.normal);
    return normal * std::max(-separation.gap, 0.0f) / glm::dot(normal, separation.normal);
}

/// The list of the last slide, handed on so that a slide allocates nothing.
std::vector<Blocker> spareBlockers;

std::vector<Blocker> FindBlockers(const Object& object, std::span<Collider* const> solids, float reach) {
    std::vector<Blocker> blockers = std::move(spareBlockers);
    Space::Refresh();  // and so every shape of its own is as it is now
    for (Collider* own : solids) {
        for (Collider* other : Space::Around(*own, own->placement.bounds.Grown(reach + kEmbedded))) {
            if (other->IsTrigger() || other->object.IsInside(object) || !Contacts::CanMeet(*own, *other)) continue;
            Blocker blocker{own, other};
            blocker.atStart = blocker.SeparationAt(kZero);
            const bool embedded = other->placement.mobile && blocker.atStart.gap < -kEmbedded;
            if (!embedded || !other->IsDriven()) blockers.push_back(blocker);
        }
    }
    return blockers;
}

/// What is driven never pushes, since it could push through a wall.
bool Pushes(const Blocker& blocker, const Separation& separation) {
    return separation.gap < -kNegligible && !blocker.other->IsDriven();
}

/// Out of the scenery, such as a door that has closed or a floor that has risen.
Vec3 Escape(const std::vector<Blocker>& blockers, Vec3 from) {
    Vec3 shift{0};
    for (const Blocker& blocker : blockers) {
        const Separation separation = blocker.SeparationAt(from + shift);
        if (Pushes(blocker, separation)) shift += WayOut(separation);
    }
    return shift;
}

}  // namespace

SlideResult Slide(Object& object, std::span<Collider* const> solids, Vec3 offset, AfterImpact afterImpact) {
    std::vector<Blocker> blockers = FindBlockers(object, solids, Length(offset));
    // Until the first that pushes, the way out is worked out from where each stood, so if none does, it stays nothing.
    const bool pushed =
        std::ranges::any_of(blockers, [](const Blocker& blocker) { return Pushes(blocker, blocker.atStart); });
    const Vec3 escape = pushed ? Escape(blockers, kZero) : kZero;
    SlideResult result;
    Vec3 left = offset;
    while (result.normals.size() < kMaxSurfaces && Length(left) > 0 && glm::dot(left, offset) > 0) {
        float distance = Length(left);
        const Vec3 direction = left / distance;
        const Blocker* hit = nullptr;
        // On the first leg of a slide that pushed nothing, each sweep sets out from where its blocker stood.
        const bool fromStart = !pushed && result.normals.empty();
        for (const Blocker& blocker : blockers) {
            const auto impact =
                Sweep(blocker.OwnShape(escape + result.travelled), direction, distance, blocker.other->placement.shape,
                      Contacts::kSlack, fromStart ? &blocker.atStart : nullptr);
            if (!impact || (hit && impact->distance >= distance)) continue;
            distance = impact->distance;
            hit = &blocker;
        }
        result.travelled += direction * distance;
        if (!hit) break;

        Contacts::Bump(*hit->own, *hit->other);
        Separation separation = hit->SeparationAt(escape + result.travelled);
        const float gapAtStart = pushed ? hit->SeparationAt(escape).gap : hit->atStart.gap;
        separation.gap -= std::min(gapAtStart, 0.0f);
        result.travelled += WayOut(separation);
        const Vec3 normal = result.normals.emplace_back(Steadied(separation.normal));
        if (afterImpact == AfterImpact::Stop && gapAtStart > Contacts::kSlack) break;
        left = AlongSurface(left - direction * distance, normal);
    }
    result.travelled += Escape(blockers, escape + result.travelled);  // what sank in by less than the slack
    // Between two walls that are not square to each other, the ways out of both never quite cancel.
    const bool isWedged = std::ssize(result.normals) - std::ranges::count_if(result.normals, IsFloor) > 1;
    const float least = isWedged ? 2 * Contacts::kSlack : kNegligible;
    if (result.travelled != offset && Length(result.travelled) < least) result.travelled = kZero;
    if (escape + result.travelled != kZero) Physics::Glide(object, object.Position() + escape + result.travelled);
    blockers.clear();
    spareBlockers = std::move(blockers);
    return result;
}

}  // namespace zt
