#include "engine/physics/Contacts.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Space.h"
#include "engine/scene/Registry.h"

namespace zt::Contacts {
namespace {

/// Deeper than the slack, so that leaning on a wall does not reach the trigger behind it.
constexpr float kTriggerDepth = kSlack * 1.5f;
/// A shorter move cannot jump over anything that matters.
constexpr float kShortStride = 0.5f;
/// A written position that is further than this from the last step's is a teleport, which touches nothing on the way.
constexpr float kLongestStride = 4;

enum class Kind { Trigger, Solid };

struct Contact {
    Ref<Collider> first;
    Ref<Collider> second;
    Kind kind = Kind::Trigger;
    bool isNew = true;
    bool touched = false;  ///< found touching in this step, after the last move of either
    /// The `Collider::Placement::placings` of both when they were last found touching, in this order.
    std::pair<unsigned, unsigned> touchingAt;
};

using Key = std::tuple<int, int, Kind>;

std::map<Key, Contact> contacts;
/// The lists of the last report, handed on so that a step allocates nothing.
std::vector<Contact> spareEnded;
std::vector<Contact> spareHeld;
std::array<LayerMask, kLayerNames.size()> ignoredLayers;

bool IsDynamic(const Collider& collider) {
    const Rigidbody* body = collider.placement.body.Pointer();
    return body && body->IsActiveAndEnabled() && !body->isKinematic;
}

/// What a touch of the two would be, if anything.
std::optional<Kind> KindOf(const Collider& a, const Collider& b) {
    const bool trigger = a.IsTrigger() || b.IsTrigger();
    if (!(trigger || IsDynamic(a) || IsDynamic(b)) || !CanMeet(a, b)) return std::nullopt;
    return trigger ? Kind::Trigger : Kind::Solid;
}

/// A contact is only ever told to the components that hear contacts, on the objects of its two colliders, so a touch
/// that nobody hears is not worth finding: a drifting balloon would otherwise measure itself against every wall and
/// every room round it each step.
std::optional<Kind> HeardKindOf(const Collider& a, const Collider& b) {
    const std::optional<Kind> kind = KindOf(a, b);
    if (kind && !Hears(a.object) && !Hears(b.object)) return std::nullopt;
    return kind;
}

bool Touch(const Collider& a, const Collider& b, Kind kind) {
    return Separate(a.placement.shape, b.placement.shape).gap < (kind == Kind::Trigger ? -kTriggerDepth : kSlack);
}

std::pair<unsigned, unsigned> PlacingsOf(const Contact& contact) {
    return {contact.first->placement.placings, contact.second->placement.placings};
}

Contact& Add(Collider& a, Collider& b, Kind kind) {
    if (a.InstanceId() > b.InstanceId()) return Add(b, a, kind);
    return contacts.try_emplace({a.InstanceId(), b.InstanceId(), kind}, Contact{a, b, kind}).first->second;
}

void FindTriggersAlong(Collider& collider, const Shape& start, Vec3 offset) {
    const float distance = Length(offset);
    for (Collider* other : Space::Near(start.GetBounds().Joined(start.MovedBy(offset).GetBounds()))) {
        if (HeardKindOf(collider, *other) != Kind::Trigger) continue;
        const auto impact = Sweep(start, offset / distance, distance, other->placement.shape, kTriggerDepth);
        if (impact && impact->distance > 0) Add(collider, *other, Kind::Trigger);
    }
}

void FindContacts(Collider& collider) {
    Collider::Placement& placement = collider.placement;
    const Vec3 stride = placement.shape.center - std::exchange(placement.steppedCenter, placement.shape.center);
    if (const float length = Length(stride); length > kShortStride && length <= kLongestStride) {
        FindTriggersAlong(collider, placement.shape.MovedBy(-stride), stride);
    }
    const Space::Among among = placement.mobile ? Space::Among::All : Space::Among::Mobile;
    // What nobody hears on either side is passed over anyway, so one that is not heard asks only after those that are.
    const Space::Hearing hearing = Hears(collider.object) ? Space::Hearing::Any : Space::Hearing::Only;
    for (Collider* other : Space::Around(collider, placement.bounds.Grown(kSlack), among, hearing)) {
        const std::optional<Kind> kind = HeardKindOf(collider, *other);
        if (!kind || !Touch(collider, *other, *kind)) continue;
        Contact& contact = Add(collider, *other, *kind);
        contact.touched = true;
        if (contact.first == &collider) contact.touchingAt = PlacingsOf(contact);
    }
}

/// A new contact lasts for one step even if it was made only in passing. One that was just found touching needs no
/// second look, and nor does one of two that have stayed where they were found touching.
bool Holds(Contact& contact) {
    if (KindOf(*contact.first, *contact.second) != contact.kind) return false;
    if (contact.isNew || contact.touched || contact.touchingAt == PlacingsOf(contact)) return true;
    if (!Touch(*contact.first, *contact.second, contact.kind)) return false;
    contact.touchingAt = PlacingsOf(contact);
    return true;
}

bool IsLive(const Contact& contact) {
    return contact.first && contact.second && contact.first->IsActiveAndEnabled() &&
           contact.second->IsActiveAndEnabled();
}

/// Callbacks may add and remove components on the way; no memory is freed before the frame ends.
template <class Argument>
void TellObject(const Object& object, void (Component::*callback)(Argument&), Argument& argument) {
    const auto& components = object.OwnedComponents();
    for (size_t i = 0; i < components.size() && object.IsActive();) {
        Component& component = *components[i];
        if (component.Type().hearsContacts) Log::Guarded([&] { (component.*callback)(argument); });
        if (i < components.size() && components[i].get() == &component) ++i;
    }
}

void Tell(const Contact& contact, void (Component::*callback)(Collider&)) {
    if (!IsLive(contact)) return;
    Collider& first = *contact.first;
    Collider& second = *contact.second;
    TellObject(first.object, callback, second);
    TellObject(second.object, callback, first);
}

void Tell(const Contact& contact, void (Component::*callback)(const Collision&)) {
    if (!IsLive(contact)) return;
    Collider& first = *contact.first;
    Collider& second = *contact.second;
    // Where they touch takes working out, and nobody may ask.
    if (!Hears(first.object) && !Hears(second.object)) return;
    const Shape& firstShape = first.placement.shape;
    const Shape& secondShape = second.placement.shape;
    const Vec3 normal = Separate(firstShape, secondShape).normal;
    const Vec3 point =
        IsDynamic(first) ? secondShape.ClosestPoint(firstShape.center) : firstShape.ClosestPoint(secondShape.center);
    const Collision forFirst{second, second.object, point, normal};
    const Collision forSecond{first, first.object, point, -normal};
    TellObject(first.object, callback, forFirst);
    TellObject(second.object, callback, forSecond);
}

}  // namespace

bool Hears(const Object& object) {
    return std::ranges::any_of(object.OwnedComponents(),
                               [](const auto& component) { return component->Type().hearsContacts; });
}

bool CanMeet(const Collider& a, const Collider& b) {
    if (&a.object == &b.object || (a.placement.body && a.placement.body == b.placement.body)) return false;
    if (ignoredLayers.at(static_cast<size_t>(a.object.GetLayer())).Has(b.object.GetLayer())) return false;
    return std::ranges::none_of(a.placement.ignored, [&](const Ref<Collider>& other) { return other == &b; });
}

void IgnoreLayers(Layer a, Layer b, bool ignore) {
    for (const auto& [layer, other] : {std::pair(a, b), std::pair(b, a)}) {
        LayerMask& mask = ignoredLayers.at(static_cast<size_t>(layer));
        mask = mask.Without(other);
        if (ignore) mask.bits |= LayerMask::Of({other}).bits;
    }
}

void Travel(Collider& collider, Vec3 offset) {
    Space::Refresh();
    if (Length(offset) > kShortStride) FindTriggersAlong(collider, collider.placement.shape, offset);
    collider.placement.steppedCenter += offset;
}

void Bump(Collider& a, Collider& b) {
    if (HeardKindOf(a, b) == Kind::Solid) Add(a, b, Kind::Solid);
}

void Forget(const Collider& collider) {
    std::erase_if(contacts, [id = collider.InstanceId()](const auto& entry) {
        return std::get<0>(entry.first) == id || std::get<1>(entry.first) == id;
    });
}

void Report() {
    for (Collider* collider : Space::TakeChanged()) FindContacts(*collider);

    std::vector<Contact> ended = std::move(spareEnded);
    std::vector<Contact> held = std::move(spareHeld);
    for (auto entry = contacts.begin(); entry != contacts.end();) {
        Contact& contact = entry->second;
        if (Holds(contact)) {
            held.push_back(contact);
            contact.isNew = contact.touched = false;
            ++entry;
        } else {
            if (contact.kind == Kind::Trigger && !contact.isNew) ended.push_back(contact);
            entry = contacts.erase(entry);
        }
    }

    for (const Contact& contact : ended) Tell(contact, &Component::OnTriggerExit);
    for (const Contact& contact : held) {
        if (contact.kind == Kind::Trigger) {
            if (contact.isNew) Tell(contact, &Component::OnTriggerEnter);
            Tell(contact, &Component::OnTriggerStay);
        } else {
            Tell(contact, contact.isNew ? &Component::OnCollisionEnter : &Component::OnCollisionStay);
        }
    }
    // Emptied, they hold on to nothing but their room.
    ended.clear();
    held.clear();
    spareEnded = std::move(ended);
    spareHeld = std::move(held);
}

void Reset() {
    contacts.clear();
    ignoredLayers = {};
}

}  // namespace zt::Contacts
