#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

struct btDbvtNode;

namespace zt {

class Rigidbody;

/// A form that rays hit and that either blocks or, as a trigger, reports what is inside it. It follows its object's
/// pose and scale. One that is switched off leaves its contacts without an exit.
class Collider : public Component {
public:
    /// What the physics service remembers of an enabled collider.
    static constexpr size_t kUnlisted = SIZE_MAX;

    struct Placement {
        Shape shape;
        Bounds bounds;  ///< of `shape`, which most who ask of it want
        btDbvtNode* leaf = nullptr;
        Ref<Rigidbody> body;
        Refs<Collider> ignored;
        Vec3 steppedCenter{};  ///< up to here its way has been searched for triggers
        bool mobile = false;   ///< driven, or moved at least once
        bool inMobileTree = false;
        bool stale = false;              ///< `shape` is behind
        bool changed = false;            ///< since the last physics step
        bool shudders = false;           ///< it is behind by a tremble alone
        bool heard = false;              ///< its object hears contacts
        unsigned placings = 0;           ///< how often `shape` has been worked out
        size_t listed = kUnlisted;       ///< where it stands in the physics service's list of what moves
        size_t heardListed = kUnlisted;  ///< and in that of what moves and is heard
        /// What rested near it when it last asked, within `nearby`: good for as long as nothing at rest changes.
        std::vector<Collider*> restingNearby;
        Bounds nearby{};
        unsigned restingEra = 0;
        std::vector<Collider*> around;  ///< what it was last told of by `Space::Around`
    };

    Placement placement;

    static void Describe(Fields& fields);

    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value) { Change(trigger, value); }
    /// In the object's own space.
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value) { Change(center, value); }

    virtual Shape WorldShape() const = 0;
    /// Of the form that the physics service placed, while nothing has changed since: most ask of scenery.
    Bounds GetBounds() const {
        return placement.leaf && !placement.stale ? placement.bounds : WorldShape().GetBounds();
    }
    /// Whether a body, an agent or a controller moves it.
    virtual bool IsDriven() const;
    /// For a `Mover` that has appeared above it.
    void FindDriver();
    /// A piece of scenery that only trembles about its place for a while goes on meeting only what moves, as it did
    /// at rest: its form follows every shudder, but a shudder looks for no contacts of its own.
    void TrembleInPlace(bool value) { trembles = value; }
    bool Trembles() const { return trembles; }

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

protected:
    template <class Value>
    void Change(Value& field, Value value) {
        if (std::exchange(field, value) != value) Changed();
    }

private:
    void Changed();

    bool trigger = false;
    bool trembles = false;
    Vec3 center{0};
};

class BoxCollider : public Collider {
public:
    static void Describe(Fields& fields);

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value) { Change(size, value); }
    Shape WorldShape() const override { return Shape::OfBox(object, Center(), size); }

private:
    Vec3 size{1};
};

class SphereCollider : public Collider {
public:
    static void Describe(Fields& fields);

    float Radius() const { return radius; }
    void SetRadius(float value) { Change(radius, value); }
    Shape WorldShape() const override;

private:
    float radius = 0.5f;
};

/// Stands along its object's y axis.
class CapsuleCollider : public Collider {
public:
    static void Describe(Fields& fields);

    float Radius() const { return radius; }
    void SetRadius(float value) { Change(radius, value); }
    /// From tip to tip.
    float Height() const { return height; }
    void SetHeight(float value) { Change(height, value); }
    Shape WorldShape() const override;

private:
    float radius = 0.5f;
    float height = 2;
};

/// The form of a unit mesh. The quad lies in the object's xy plane and has two sides: walls and floors are quads.
class MeshCollider : public Collider {
public:
    enum class Form { Quad, Cube };

    static void Describe(Fields& fields);

    Shape WorldShape() const override;

private:
    Form form = Form::Quad;
};

constexpr auto EnumNames(MeshCollider::Form) {
    return std::to_array<std::string_view>({"quad", "cube"});
}

/// Visits the colliders on and below an object in the order of `GetAllInChildren`, with no list, for walks that change
/// no object.
template <class Visit>
void ForEachColliderIn(const Object& object, const Visit& visit) {
    for (const auto& component : object.OwnedComponents()) {
        if (Collider* collider = As<Collider>(component.get())) visit(*collider);
    }
    for (const auto& child : object.OwnedChildren()) {
        if (child->IsActiveSelf()) ForEachColliderIn(*child, visit);
    }
}

/// A solid contact, as one side sees it. One of the two is on a `Rigidbody` that is not kinematic.
struct Collision {
    Collider& collider;  ///< the other side
    Object& object;      ///< the other side's
    Vec3 point{};
    Vec3 normal{};  ///< away from the other side
};

}  // namespace zt
