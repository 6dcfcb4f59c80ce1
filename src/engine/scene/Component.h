#pragma once

#include <optional>
#include <typeinfo>
#include <vector>

#include "engine/scene/AssetRef.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace zt {

class Camera;
class Collider;
class Fields;
struct Collision;

/// What a class of component is known to be, for `Component::Is`.
struct Kinship {
    const std::type_info* cls = nullptr;
    std::vector<std::optional<bool>> answers;  ///< by `KindIndex`
};

/// A piece of behaviour on an object. A subclass overrides the callbacks it needs, in public, lists its fields and
/// actions in `Describe`, and has one `Registration`.
class Component : public Entity {
public:
    /// A class that must step before the rest hides this with a lower number; after, with a higher one.
    static constexpr int kStepOrder = 0;
    /// A class that the interface's layout looks for on every object of a canvas hides this with true, so that the
    /// objects with none of them are passed over at a glance.
    static constexpr bool kShapesLayout = false;

    Object& object;

    Component();

    static void Describe(Fields& /*fields*/) {}
    const ComponentType& Type() const { return type; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return running; }

    const std::string& Name() const { return object.Name(); }
    Vec3 Position() const { return object.Position(); }
    template <class T>
    Ref<T> Get() const {
        return object.Get<T>();
    }
    /// Whether it is a `T`, as `dynamic_cast` tells. The cast walks the classes and compares their names as text, and
    /// the engine asks on every step, so the answer is kept for each class of component.
    template <class T>
    bool Is() const;

    /// Runs at once up to its first wait, and ends when the object goes inactive. Does nothing on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    /// Calls `function` after scaled seconds, unless this component is destroyed first.
    RoutineHandle Invoke(float seconds, std::function<void()> function);
    void CancelInvokes();

    /// When the object is first active, even if this component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Before the first step, and after every `Awake` of a loading scene.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only after an `Awake`.
    virtual void OnDestroy() {}

    // Contacts and visibility reach disabled components too.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    virtual void OnWillRender(Camera& /*camera*/) {}
    /// Whether the three above have anything to do in its present state. One that has nothing to do says so, and its
    /// renderer is spared the test of each frame.
    virtual bool WatchesVisibility() const { return true; }

    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// For the engine's components: the world pose or the layer has changed. It may only take note.
    virtual void OnMoved() {}
    /// For the engine's components: `added` has joined the object and woken. It may only take note.
    virtual void OnSiblingAdded(Component& /*added*/) {}

private:
    friend class Lifecycle;

    /// `Is` the first time for that class, and while its constructor or destructor runs.
    template <class T>
    bool Learn() const;
    /// Where the answer for that class is kept; none while its constructor or destructor runs, when this is less.
    std::optional<bool>* KnownKind(size_t kind) const {
        if (typeid(*this) != *kinship.cls) return nullptr;
        if (kind >= kinship.answers.size()) kinship.answers.resize(kind + 1);
        return &kinship.answers[kind];
    }

    const ComponentType& type;
    Kinship& kinship;  ///< its type's
    bool enabled = true;
    bool awake = false;
    bool running = false;
    bool started = false;
    bool dying = false;
    bool hasRoutines = false;
};

/// A number for each class that components are asked to be, counted from 0.
size_t NextKindIndex();

template <class T>
size_t KindIndex() {
    static const size_t index = NextKindIndex();
    return index;
}

template <class T>
bool Component::Is() const {
    // Asked very often and answered once for each class, so the answer is looked for first and the rest kept apart.
    const size_t kind = KindIndex<std::remove_cv_t<T>>();
    if (kind < kinship.answers.size() && kinship.answers[kind] && typeid(*this) == *kinship.cls) {
        return *kinship.answers[kind];
    }
    return Learn<T>();
}

template <class T>
bool Component::Learn() const {
    std::optional<bool>* known = KnownKind(KindIndex<std::remove_cv_t<T>>());
    if (!known) return dynamic_cast<const T*>(this) != nullptr;
    if (!*known) *known = dynamic_cast<const T*>(this) != nullptr;
    return **known;
}

template <class T>
T* As(Component* component) {
    if constexpr (std::is_base_of_v<Component, T>) {
        return component->Is<T>() ? static_cast<T*>(component) : nullptr;
    } else {
        return dynamic_cast<T*>(component);
    }
}

}  // namespace zt
