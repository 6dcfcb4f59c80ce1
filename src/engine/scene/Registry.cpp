/*
 * Keeps the table of component classes, which registrations fill and lookups read by name or by
 * C++ type. Both maps lead to the same entry: the one by name owns it and the one by class points
 * into it, which works because a map's nodes stay where they are.
 */
#include "engine/scene/Registry.h"

namespace zt {
namespace {

struct Types {
    std::map<std::string, ComponentType, std::less<>> byName;
    std::map<std::type_index, const ComponentType*> byClass;
};

/// Registrations run before `main`, in any order.
Types& Known() {
    // Built on the first call, so a registration in another source file cannot reach the maps
    // before they exist.
    static Types types;
    return types;
}

}  // namespace

const Field* Fields::FindField(std::string_view name) const {
    // The elements are owning pointers, and the projection reads the name through them.
    const auto found = std::ranges::find(fields, name, &Field::name);
    return found == fields.end() ? nullptr : found->get();
}

const NamedAction* Fields::FindAction(std::string_view name) const {
    const auto found = std::ranges::find(actions, name, &NamedAction::name);
    return found == actions.end() ? nullptr : &*found;
}

const Field& ComponentType::RequireField(std::string_view field) const {
    if (const Field* found = fields.FindField(field)) return *found;
    throw Error(format("{} has no field \"{}\"", name, field));
}

const NamedAction& ComponentType::RequireAction(std::string_view action) const {
    if (const NamedAction* found = fields.FindAction(action)) return *found;
    throw Error(format("{} has no action \"{}\"", name, action));
}

ComponentType& Registry::Add(std::string_view name, const std::type_info& type) {
    // An existing entry is left untouched, so a duplicate name throws before the first class's
    // entry changes. When `Registration` makes the call, its `noexcept` constructor turns that
    // throw into the end of the program.
    const auto [entry, isNew] = Known().byName.try_emplace(std::string(name));
    if (!isNew) throw Error(format("Two classes are registered as \"{}\".", name));
    ComponentType& added = entry->second;
    added.name = name;
    added.kinship.cls = &type;
    added.fields.Property("enabled", &Component::IsEnabled, &Component::SetEnabled);
    added.fields.Action("SetEnabled", &Component::SetEnabled);
    Known().byClass[type] = &added;
    return added;
}

const ComponentType& Registry::Named(std::string_view name) {
    const auto found = Known().byName.find(name);
    if (found == Known().byName.end()) throw Error(format("there is no class \"{}\"", name));
    return found->second;
}

const ComponentType& Registry::Of(const std::type_info& type) {
    const auto found = Known().byClass.find(type);
    if (found == Known().byClass.end()) throw Error(format("The class {} has no registration.", type.name()));
    return *found->second;
}

const std::map<std::string, ComponentType, std::less<>>& Registry::All() {
    return Known().byName;
}

}  // namespace zt
