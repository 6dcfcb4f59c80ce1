/*
 * Makes, copies, finds and destroys objects through `Lifecycle`, which holds them under holder
 * objects. New objects are created dormant, and their activity is refreshed only when they are
 * complete. Searches filter what they meet by activity, and those that gather several results from
 * a walk sort them by id at the end. Two pieces of state last between calls: the holder of kept
 * objects and one holder for each prefab template.
 */
#include "engine/scene/World.h"

#include "engine/scene/Blueprint.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

namespace zt {
namespace {

Ref<Object> keptHolder;
std::map<std::string, Ref<Object>, std::less<>> templateHolders;

// Made on first use and switched on, because searches pass over whatever lies under an inactive
// holder.
Object& KeptHolder() {
    if (!keptHolder) {
        keptHolder = Lifecycle::CreateHolder("");
        keptHolder->SetActive(true);
    }
    return *keptHolder;
}

Object& ParentOrTop(Ref<Object> parent) {
    if (parent) return *parent;
    const Ref<Object> scene = Scenes::ActiveHolder();
    return scene ? *scene : KeptHolder();
}

/// Templates lie under holders that never become active.
bool IsFindable(Object& object, Inactive inactive) {
    return object.IsActive() || (inactive == Inactive::Include && Lifecycle::HolderOf(object).IsActive());
}

// The first pass of a copy: makes the objects and bare components, parents before children, and
// notes in `copies` which stands for which. Component fields wait for `CopyDormant`.
Object& CopyTree(const Object& original, Object& parent, CopyMap& copies, std::vector<const Component*>& components) {
    const Refs<Object> children = original.Children();  // the copy may be made inside the original
    Object& copy = Lifecycle::CreateDormant(parent, original.Name(), original.IsActiveSelf());
    copies[&original] = &copy;
    copy.tag = original.tag;
    copy.SetLayer(original.GetLayer());
    copy.SetLocalPosition(original.LocalPosition());
    copy.SetLocalRotation(original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());
    for (const auto& component : original.OwnedComponents()) {
        copies[component.get()] = &Lifecycle::Attach(copy, component->Type());
        components.push_back(component.get());
    }
    for (const Ref<Object>& child : children) CopyTree(*child, copy, copies, components);
    return copy;
}

Object& CopyDormant(const Object& original, Ref<Object> parent) {
    CopyMap copies;
    std::vector<const Component*> components;
    Object& copy = CopyTree(original, ParentOrTop(parent), copies, components);
    // Only now does `copies` cover the whole tree, so a field of the first child that refers to
    // the second can be pointed at the second's copy.
    for (const Component* component : components) {
        for (const auto& field : component->Type().fields.All()) {
            field->Copy(*component, static_cast<Component&>(*copies[component]), copies);
        }
    }
    return copy;
}

void CollectTagged(Object& object, std::string_view tag, Inactive inactive, Refs<Object>& found) {
    // Gives up the whole branch, which relies on no child being active under an inactive parent.
    if (!IsFindable(object, inactive)) return;
    if (object.tag == tag) found.emplace_back(object);
    for (const auto& child : object.OwnedChildren()) CollectTagged(*child, tag, inactive, found);
}

template <class T>
void SortByCreation(Refs<T>& entities) {
    std::ranges::sort(entities, {}, [](const Ref<T>& entity) { return entity.Identity().id; });
}

}  // namespace

Object& CreateObject(std::string name, Ref<Object> parent) {
    Object& object = Lifecycle::CreateDormant(ParentOrTop(parent), std::move(name), true);
    Lifecycle::RefreshActivity(object);
    return object;
}

Object& Instantiate(const Object& original, Ref<Object> parent) {
    Object& copy = CopyDormant(original, parent);
    Lifecycle::RefreshActivity(copy);
    return copy;
}

Object& Instantiate(const Object& original, Vec3 position, const Quat& rotation, Ref<Object> parent) {
    Object& copy = CopyDormant(original, parent);
    // Replaces the local pose that `CopyTree` took over. It needs the copy to be under its parent
    // already, and comes before the refresh so that waking code sees the final place.
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    Lifecycle::RefreshActivity(copy);
    return copy;
}

Object& PrefabTemplate(std::string_view name) {
    // Building may call this again for other prefabs and add entries; a map's references stay
    // valid through that.
    Ref<Object>& holder = templateHolders[std::string(name)];
    if (!holder) {
        // Should this throw, the holder is still null, and the next call for the name tries again.
        const Blueprint blueprint = Blueprint::OfPrefab(name);
        holder = Lifecycle::CreateHolder("");  // known before it is built, since a prefab may refer to itself
        blueprint.BuildInto(*holder);
    }
    return holder->Child(0);
}

void Destroy(Ref<Entity> entity, float seconds) {
    if (entity) Lifecycle::DestroyAt(*entity, Time::Now() + seconds);
}

void DestroyImmediate(Ref<Entity> entity) {
    if (entity) Lifecycle::DestroyNow(*entity);
}

void KeepAcrossLoads(Object& object) {
    Lifecycle::Move(object, KeptHolder());
}

Ref<Object> FindObject(std::string_view name, Inactive inactive) {
    for (const auto& [id, object] : Lifecycle::Named(name)) {
        if (IsFindable(*object, inactive)) return object;
    }
    return nullptr;
}

Refs<Object> FindObjectsWithTag(std::string_view tag, Inactive inactive) {
    Refs<Object> found;
    for (const Ref<Object>& top : TopObjects()) CollectTagged(*top, tag, inactive, found);
    // The walk goes branch by branch, so a child added late to the first object would otherwise
    // come before an older second object.
    SortByCreation(found);
    return found;
}

Refs<Object> TopObjects() {
    Refs<Object> tops;
    for (const Ref<Object>& holder : Lifecycle::Holders()) {
        if (!holder->IsActive()) continue;
        for (const auto& top : holder->OwnedChildren()) tops.emplace_back(*top);
    }
    return tops;
}

Refs<Component> FindComponents(bool (*matches)(const Component&), Inactive inactive) {
    Refs<Component> found;
    for (const auto& [name, type] : Registry::All()) {
        // One instance answers for its whole type, so `matches` may depend only on the class,
        // never on a component's state.
        if (type.instances.empty() || !matches(*type.instances.begin()->second)) continue;
        for (const auto& [id, component] : type.instances) {
            if (IsFindable(component->object, inactive)) found.emplace_back(component);
        }
    }
    // The instances were gathered type by type; this merges the types into one order.
    SortByCreation(found);
    return found;
}

}  // namespace zt
