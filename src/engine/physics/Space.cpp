#include "engine/physics/Space.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/Contacts.h"

namespace zt::Space {
namespace {

/// A mobile or trembling collider keeps its place in the tree until it has strayed this far.
constexpr float kMobileMargin = 1;
/// Keeps rays from slipping between the bounds of two tiles.
constexpr float kSeamMargin = 0.01f;
/// Tiles arrive row by row, which makes a lopsided tree; it is rebuilt after this many.
constexpr int kInsertsPerRebuild = 256;
constexpr int kRebuildBucket = 4;
/// How much further than asked a collider's resting neighbours are gathered, for the questions of the next steps.
constexpr float kNeighbourhoodMargin = 2;
/// Up to so many that move, trying each is quicker than searching their tree, which moving leaves lopsided.
constexpr size_t kFewMobile = 64;

struct Tree {
    btDbvt nodes;
    int inserts = 0;
    unsigned era = 1;  ///< changes with every leaf that is added, moved or removed
};

/// In the order of their creation; as a plain function, which the sort takes inline.
bool IsOlder(const Collider* a, const Collider* b) {
    return a->InstanceId() < b->InstanceId();
}

/// A leaf of the tree of what moves, with the volume that the tree holds for it.
struct Listing {
    btDbvtVolume volume;
    Collider* collider = nullptr;
};

/// Leaves of the tree of what moves, each of which knows where it stands in the list.
struct Listings {
    std::vector<Listing> entries;
    size_t Collider::Placement::*place;

    void Put(Collider& collider, const btDbvtVolume& volume) {
        size_t& at = collider.placement.*place;
        if (at == Collider::kUnlisted) {
            at = entries.size();
            entries.push_back({volume, &collider});
        } else {
            entries[at].volume = volume;
        }
    }
    void Drop(Collider& collider) {
        size_t& at = collider.placement.*place;
        if (at == Collider::kUnlisted) return;
        Listing& last = entries.back();
        last.collider->placement.*place = at;
        entries[at] = last;
        entries.pop_back();
        at = Collider::kUnlisted;
    }
};

struct State {
    Tree resting;
    Tree mobile;
    Listings mobileList{.place = &Collider::Placement::listed};
    /// Those that a collider that nobody hears asks after.
    Listings heardMobileList{.place = &Collider::Placement::heardListed};
    Refs<Collider> stale;
    Refs<Collider> changed;
};

State& state = *new State;

Tree& TreeOf(const Collider& collider) {
    return collider.placement.inMobileTree ? state.mobile : state.resting;
}

btDbvtVolume VolumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromMM({bounds.min.x, bounds.min.y, bounds.min.z}, {bounds.max.x, bounds.max.y, bounds.max.z});
}

void Place(Collider& collider) {
    Collider::Placement& placement = collider.placement;
    placement.shape = collider.WorldShape();
    placement.bounds = placement.shape.GetBounds();
    // What it hears changes with its components, not with a tremble, and shuddering pieces are many.
    if (!placement.leaf || !placement.shudders) placement.heard = Contacts::Hears(collider.object);
    ++placement.placings;
    if (!placement.leaf) placement.steppedCenter = placement.shape.center;
    if (placement.inMobileTree != placement.mobile) Remove(collider);
    placement.inMobileTree = placement.mobile;

    Tree& tree = TreeOf(collider);
    btDbvtVolume volume = VolumeOf(placement.bounds.Grown(kSeamMargin));
    if (!placement.leaf) {
        placement.leaf = tree.nodes.insert(volume, &collider);
        ++tree.inserts;
        ++tree.era;
    } else if (tree.nodes.update(placement.leaf, volume, placement.mobile || collider.Trembles() ? kMobileMargin : 0)) {
        // One that stays within its leaf, as a piece that shudders on a beat does, leaves what others found as it was.
        ++tree.era;
    }
    if (placement.inMobileTree) {
        state.mobileList.Put(collider, placement.leaf->volume);
        if (placement.heard) {
            state.heardMobileList.Put(collider, placement.leaf->volume);
        } else {
            state.heardMobileList.Drop(collider);
        }
    }
    if (!std::exchange(placement.shudders, false) && !std::exchange(placement.changed, true)) {
        state.changed.emplace_back(collider);
    }
}

bool Fits(const Collider& collider, Hearing hearing) {
    return hearing == Hearing::Any || collider.placement.heard;
}

void Collect(const btDbvtNode* node, const btDbvtVolume& volume, std::vector<Collider*>& found,
             Hearing hearing = Hearing::Any) {
    if (!node || !Intersect(node->volume, volume)) return;
    if (node->isleaf()) {
        auto* collider = static_cast<Collider*>(node->data);
        if (Fits(*collider, hearing)) found.push_back(collider);
        return;
    }
    for (const btDbvtNode* child : node->childs) Collect(child, volume, found, hearing);
}

/// The same as the search of the tree, whose leaves the list mirrors.
void CollectMobile(const btDbvtVolume& volume, std::vector<Collider*>& found, Hearing hearing) {
    if (state.mobileList.entries.size() > kFewMobile) {
        return Collect(state.mobile.nodes.m_root, volume, found, hearing);
    }
    const Listings& listings = hearing == Hearing::Any ? state.mobileList : state.heardMobileList;
    for (const Listing& listing : listings.entries) {
        if (Intersect(listing.volume, volume)) found.push_back(listing.collider);
    }
}

/// How far along the ray it enters the volume, if it does within `distance`.
std::optional<float> Entry(const Ray& ray, float distance, const btDbvtVolume& volume) {
    float enter = 0;
    float leave = distance;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = volume.Mins()[axis] - ray.origin[axis];
        const float high = volume.Maxs()[axis] - ray.origin[axis];
        const float rate = ray.direction[axis];
        if (rate == 0) {
            if (low > 0 || high < 0) return std::nullopt;
            continue;
        }
        enter = std::max(enter, (rate > 0 ? low : high) / rate);
        leave = std::min(leave, (rate > 0 ? high : low) / rate);
        // No later axis can bring them together again, and most volumes that a ray is tried on it misses.
        if (enter > leave) return std::nullopt;
    }
    return enter;
}

/// Visits the leaves below a node that the ray enters, the nearer side first, so that what that side hits cuts the
/// search of the other short. A leaf's volume is grown beyond its collider, so one that is hit as near as the nearest
/// so far is never cut off, whichever side it lies on.
void Trace(const btDbvtNode* node, const Ray& ray, float& distance, const std::function<float(Collider&)>& visit) {
    if (node->isleaf()) {
        distance = visit(*static_cast<Collider*>(node->data));
        return;
    }
    std::array<std::optional<float>, 2> entries{Entry(ray, distance, node->childs[0]->volume),
                                                Entry(ray, distance, node->childs[1]->volume)};
    const size_t nearer = entries[1] && (!entries[0] || *entries[1] < *entries[0]) ? 1 : 0;
    for (const size_t side : {nearer, 1 - nearer}) {
        if (entries.at(side) && *entries.at(side) <= distance) Trace(node->childs[side], ray, distance, visit);
    }
}

void TraceTree(const btDbvtNode* root, const Ray& ray, float& distance, const std::function<float(Collider&)>& visit) {
    if (root && Entry(ray, distance, root->volume)) Trace(root, ray, distance, visit);
}

}  // namespace

void NoteChange(Collider& collider) {
    if (!std::exchange(collider.placement.stale, true)) state.stale.emplace_back(collider);
}

void Remove(Collider& collider) {
    if (btDbvtNode* leaf = std::exchange(collider.placement.leaf, nullptr)) {
        Tree& tree = TreeOf(collider);
        tree.nodes.remove(leaf);
        ++tree.era;
    }
    state.mobileList.Drop(collider);
    state.heardMobileList.Drop(collider);
}

void Refresh() {
    for (const Ref<Collider>& collider : state.stale) {
        if (!collider) continue;
        collider->placement.stale = false;
        if (collider->IsActiveAndEnabled()) Place(*collider);
    }
    state.stale.clear();
    for (Tree* tree : {&state.resting, &state.mobile}) {
        if (tree->inserts < kInsertsPerRebuild) continue;
        tree->nodes.optimizeTopDown(kRebuildBucket);
        tree->inserts = 0;
    }
}

std::vector<Collider*> Near(const Bounds& bounds, Among among) {
    Refresh();
    std::vector<Collider*> found;
    const btDbvtVolume volume = VolumeOf(bounds);
    CollectMobile(volume, found, Hearing::Any);
    if (among == Among::All) Collect(state.resting.nodes.m_root, volume, found);
    std::ranges::sort(found, IsOlder);
    return found;
}

/// A leaf is found exactly when its own volume meets the one asked for, since every volume holds those below it; so
/// those that meet a larger volume, kept while the tree stays as it is, serve for any volume within it.
const std::vector<Collider*>& Around(Collider& asker, const Bounds& bounds, Among among, Hearing hearing) {
    Refresh();
    std::vector<Collider*>& found = asker.placement.around;
    found.clear();
    const btDbvtVolume volume = VolumeOf(bounds);
    CollectMobile(volume, found, hearing);
    if (among == Among::All) {
        Collider::Placement& placement = asker.placement;
        if (placement.restingEra != state.resting.era || !placement.nearby.Contains(bounds.min) ||
            !placement.nearby.Contains(bounds.max)) {
            placement.nearby = bounds.Grown(kNeighbourhoodMargin);
            placement.restingNearby.clear();
            Collect(state.resting.nodes.m_root, VolumeOf(placement.nearby), placement.restingNearby);
            placement.restingEra = state.resting.era;
        }
        for (Collider* other : placement.restingNearby) {
            if (Fits(*other, hearing) && Intersect(other->placement.leaf->volume, volume)) found.push_back(other);
        }
    }
    std::ranges::sort(found, IsOlder);
    return found;
}

void AlongRay(const Ray& ray, float distance, const std::function<float(Collider&)>& visit) {
    Refresh();
    TraceTree(state.mobile.nodes.m_root, ray, distance, visit);
    TraceTree(state.resting.nodes.m_root, ray, distance, visit);
}

std::vector<Collider*> TakeChanged() {
    Refresh();
    std::vector<Collider*> changed;
    for (const Ref<Collider>& collider : state.changed) {
        if (!collider) continue;
        collider->placement.changed = false;
        if (collider->placement.leaf) changed.push_back(collider.Pointer());
    }
    state.changed.clear();
    return changed;
}

}  // namespace zt::Space
