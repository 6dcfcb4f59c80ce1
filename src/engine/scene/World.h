#pragma once

#include "engine/scene/Component.h"

/// Making, finding and destroying objects. Searches go in the order of creation, which for a scene's own objects is the
/// order of its file, and so the same on every machine.
namespace zt {

/// With no parent, at the top of the active scene.
Object& CreateObject(std::string name, Ref<Object> parent = nullptr);

/// Copies an object with its children, its local pose and the fields that its components describe. References that
/// point inside the original point inside the copy. The copy keeps the name, and the active flag.
Object& Instantiate(const Object& original, Ref<Object> parent = nullptr);
/// The same, standing at a world pose before it wakes.
Object& Instantiate(const Object& original, Vec3 position, const Quat& rotation, Ref<Object> parent = nullptr);
/// The hidden, never active original of "prefabs/NAME.xml". Throws `Error`.
Object& PrefabTemplate(std::string_view name);

/// Destroys an object or a component at the end of the frame, or that many scaled seconds later. None is harmless.
void Destroy(Ref<Entity> entity, float seconds = 0);
void DestroyImmediate(Ref<Entity> entity);
/// Moves an object out of its scene, so that it outlives every load.
void KeepAcrossLoads(Object& object);

Ref<Object> FindObject(std::string_view name, Inactive inactive = Inactive::Skip);
Refs<Object> FindObjectsWithTag(std::string_view tag, Inactive inactive = Inactive::Skip);
/// The top objects of every loaded scene, and the kept ones.
Refs<Object> TopObjects();

Refs<Component> FindComponents(bool (*matches)(const Component&), Inactive inactive);

/// Every component of a class or its subclasses, disabled ones too.
template <class T>
Refs<T> FindAll(Inactive inactive = Inactive::Skip) {
    const auto matches = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
    Refs<T> all;
    for (const Ref<Component>& component : FindComponents(matches, inactive)) {
        all.emplace_back(static_cast<T&>(*component));
    }
    return all;
}

template <class T>
Ref<T> Find(Inactive inactive = Inactive::Skip) {
    const Refs<T> all = FindAll<T>(inactive);
    return all.empty() ? nullptr : all.front();
}

/// The rule of long-lived services, for their `Awake`: the first becomes `instance` and is kept across loads; a later
/// one has its object switched off and destroyed, and gets false.
template <class T>
bool KeepFirst(T& service, Ref<T>& instance) {
    if (instance && instance != &service) {
        service.object.SetActive(false);
        Destroy(service.object);
        return false;
    }
    instance = service;
    KeepAcrossLoads(service.object);
    return true;
}

}  // namespace zt
