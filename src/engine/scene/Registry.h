#pragma once

#include <map>
#include <optional>
#include <typeindex>
#include <vector>

#include "engine/scene/Fields.h"

namespace zt {

struct ComponentType {
    std::string name;
    std::unique_ptr<Component> (*create)() = nullptr;
    Fields fields;
    int stepOrder = 0;
    bool hasStart = false;
    bool hasFixedUpdate = false;
    bool hasUpdate = false;
    bool hasLateUpdate = false;
    bool watchesVisibility = false;
    /// Of those, hears before each drawing that shows it.
    bool hearsWillRender = false;
    /// Hears of a trigger or a solid contact, which most never do.
    bool hearsContacts = false;
    /// Hears that its object has moved, as only the few that place it somewhere do.
    bool hearsMoves = false;
    bool shapesLayout = false;
    /// Those alive, by instance id.
    mutable std::map<int, Component*> instances;
    mutable Kinship kinship;

    /// Both throw `Error` for an unknown name.
    const Field& RequireField(std::string_view field) const;
    const NamedAction& RequireAction(std::string_view action) const;
};

namespace Registry {

/// With the fields that every component has.
ComponentType& Add(std::string_view name, const std::type_info& type);
/// Both throw `Error` for a class that has no registration.
const ComponentType& Named(std::string_view name);
const ComponentType& Of(const std::type_info& type);
const std::map<std::string, ComponentType, std::less<>>& All();

}  // namespace Registry

/// Makes a component class known. One stands in the class's source file:
///   const Registration<Fountain> registration{"Fountain"};
template <class T>
struct Registration {
    explicit Registration(std::string_view name) noexcept {
        ComponentType& type = Registry::Add(name, typeid(T));
        type.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        type.stepOrder = T::kStepOrder;
        type.shapesLayout = T::kShapesLayout;
        type.hasStart = kOverrides<decltype(&T::Start)>;
        type.hasFixedUpdate = kOverrides<decltype(&T::FixedUpdate)>;
        type.hasUpdate = kOverrides<decltype(&T::Update)>;
        type.hasLateUpdate = kOverrides<decltype(&T::LateUpdate)>;
        type.hearsWillRender = kOverridesOf<decltype(&T::OnWillRender), decltype(&Component::OnWillRender)>;
        type.watchesVisibility = kOverrides<decltype(&T::OnBecameVisible)> ||
                                 kOverrides<decltype(&T::OnBecameInvisible)> || type.hearsWillRender;
        type.hearsContacts = kOverridesOf<decltype(&T::OnTriggerEnter), decltype(&Component::OnTriggerEnter)> ||
                             kOverridesOf<decltype(&T::OnTriggerStay), decltype(&Component::OnTriggerStay)> ||
                             kOverridesOf<decltype(&T::OnTriggerExit), decltype(&Component::OnTriggerExit)> ||
                             kOverridesOf<decltype(&T::OnCollisionEnter), decltype(&Component::OnCollisionEnter)> ||
                             kOverridesOf<decltype(&T::OnCollisionStay), decltype(&Component::OnCollisionStay)>;
        type.hearsMoves = kOverrides<decltype(&T::OnMoved)>;
        T::Describe(type.fields);
    }

private:
    template <class Callback, class Base>
    static constexpr bool kOverridesOf = !std::is_same_v<Callback, Base>;
    template <class Callback>
    static constexpr bool kOverrides = kOverridesOf<Callback, void (Component::*)()>;
};

}  // namespace zt
