#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/base/Math.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Ref.h"

namespace zt {

class Component;
struct ComponentType;

/// The component as a `T`, or null: `dynamic_cast` with what it learnt kept.
template <class T>
T* As(Component* component);

/// Whether a search also finds what is switched off.
enum class Inactive { Skip, Include };

/// A named place in a scene's tree, with a pose and components. Made by a scene, `CreateObject` or `Instantiate`.
class Object final : public Entity {
public:
    std::string tag;

    ~Object() override;

    const std::string& Name() const { return name; }
    void SetName(std::string newName);
    /// As scenes write it: "/Parent/Child".
    std::string FullPath() const;
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer newLayer);
    /// Empty for an object that is kept across loads.
    const std::string& SceneName() const;

    /// Its own flag, whatever its parents' are.
    bool IsActiveSelf() const { return activeSelf; }
    bool IsActive() const { return active; }
    /// Creation, enable and disable callbacks have run when this returns.
    void SetActive(bool value);

    // The tree.

    /// None at the top of a scene.
    Ref<Object> Parent() const;
    /// Keeps the world pose. None moves it to the top of its scene.
    void SetParent(Ref<Object> newParent);
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws for an index out of range.
    Object& Child(int index) const;
    /// A snapshot, so the tree may change during a loop over it.
    Refs<Object> Children() const;
    /// By a path of names below this object, active or not.
    Ref<Object> FindChild(std::string_view path) const;
    /// True for the object itself too.
    bool IsInside(const Object& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    // The pose. Angles are degrees.

    Vec3 LocalPosition() const { return localPosition; }
    const Quat& LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalEulerAngles(Vec3 angles) { SetLocalRotation(FromEuler(angles)); }
    void SetLocalScale(Vec3 scale);
    /// Both at once, telling of the move once.
    void SetLocalRotationAndScale(const Quat& rotation, Vec3 scale);

    const Mat4& LocalToWorld() const;
    /// Worked out alone from the parent's pose while its own is out of date, to the bit as that pose will have it.
    Vec3 Position() const { return poseStale ? PositionAlone() : Vec3(localToWorld[3]); }
    const Quat& Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// Kept with the pose, as the form of every collider asks for it whenever it moves, and worked out alone while
    /// the pose is out of date.
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    void SetPosition(Vec3 position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(Vec3 angles) { SetRotation(FromEuler(angles)); }
    void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    /// About its own axes.
    void Rotate(Vec3 angles) { SetLocalRotation(localRotation * FromEuler(angles)); }
    void LookAt(Vec3 point);
    Vec3 ToWorld(Vec3 localPoint) const { return LocalToWorld() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    // Components.

    /// On an active object, its creation and enable callbacks have run when this returns.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(typeid(T)));
    }
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            if (T* found = As<T>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    Refs<T> GetAll() const {
        Refs<T> all;
        AppendComponents(all);
        return all;
    }
    /// On this object or below it, in tree order.
    template <class T>
    Refs<T> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        Refs<T> all;
        AppendTree(all, inactive);
        return all;
    }
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        const Refs<T> all = GetAllInChildren<T>(inactive);
        return all.empty() ? nullptr : all.front();
    }
    /// On this object or above it.
    template <class T>
    Ref<T> GetInParent() const {
        const Ref<T> own = Get<T>();
        return own || !parent ? own : parent->GetInParent<T>();
    }

    /// For walks that change nothing, such as drawing.
    const std::vector<std::unique_ptr<Object>>& OwnedChildren() const { return children; }
    const std::vector<std::unique_ptr<Component>>& OwnedComponents() const { return components; }

private:
    friend class Lifecycle;
    Object();

    Component& Add(const std::type_info& type);
    void Moved();
    void RefreshPose() const;

    template <class T>
    void AppendComponents(Refs<T>& all) const {
        for (const auto& component : components) {
            if (T* found = As<T>(component.get())) all.emplace_back(found);
        }
    }
    template <class T>
    void AppendTree(Refs<T>& all, Inactive inactive) const {
        AppendComponents(all);
        for (const auto& child : children) {
            if (child->activeSelf || inactive == Inactive::Include) child->AppendTree(all, inactive);
        }
    }

    Vec3 PositionAlone() const;

    std::string name;
    Layer layer = Layer::Default;
    Object* parent = nullptr;  ///< null only for a holder: the hidden object that owns a scene's top objects
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    /// Those of them that hear of its moves, in the same order. A piece of a boss fight moves in every frame.
    std::vector<Component*> hearingMoves;
    bool activeSelf = true;
    bool active = false;
    bool dying = false;

    Vec3 localPosition{0};
    Quat localRotation = kNoRotation;
    Vec3 localScale{1};
    mutable Mat4 localToWorld{1};
    mutable Quat worldRotation = kNoRotation;
    mutable Vec3 worldScale{1};
    mutable bool poseStale = true;
};

}  // namespace zt
