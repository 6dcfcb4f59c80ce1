/*
 * Owns the object trees and takes their components through their callbacks. Creating and attaching
 * run none of these; `RefreshActivity` then settles which objects are active, and `Refresh` wakes,
 * enables or disables the components and files them under `unstarted` or in the step lists. A step
 * first runs the waiting `Start`s, then goes through its list in key order. Destruction makes the
 * last callbacks, retires the entity and parks it in the graveyard until `EndFrame` frees it.
 */
#include "engine/scene/Lifecycle.h"

#include <array>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SortedList.h"
#include "engine/scene/Time.h"

namespace zt {
namespace {

enum Step { kFixedUpdate, kUpdate, kLateUpdate, kStepCount };

/// Step order, then instance id.
using StepKey = std::pair<int, int>;

struct Doom {
    Ref<Entity> entity;
    double when = 0;
};

struct State {
    // The roots only; every other object is owned by its parent's `children`.
    std::vector<std::unique_ptr<Object>> holders;
    std::map<std::string, std::map<int, Object*>, std::less<>> names;
    std::map<StepKey, Component*> unstarted;
    std::array<SortedList<StepKey, Component*>, kStepCount> steppers;
    /// Counts the changes of `steppers`, so that a step need not look its place up again after every callback.
    uint64_t stepperChanges = 0;
    std::vector<Doom> doomed;
    // Destroyed entities stay in memory here, so a component that destroys itself in a callback
    // can still return through its own code.
    std::vector<std::unique_ptr<Entity>> graveyard;
    Lifecycle::Construction construction;
};

/// Never destroyed: a program that exits without `Clear` must not run destructors against services that are gone.
State& state = *new State;

StepKey KeyOf(const Component& component) {
    return {component.Type().stepOrder, component.InstanceId()};
}

void Call(Component& component, void (Component::*callback)()) {
    Log::Guarded([&] { (component.*callback)(); });
}

void Enlist(Component& component) {
    const ComponentType& type = component.Type();
    ++state.stepperChanges;
    if (type.hasFixedUpdate) state.steppers[kFixedUpdate].Set(KeyOf(component), &component);
    if (type.hasUpdate) state.steppers[kUpdate].Set(KeyOf(component), &component);
    if (type.hasLateUpdate) state.steppers[kLateUpdate].Set(KeyOf(component), &component);
}

// Clears every list without asking which ones hold the component, since it may still be waiting
// for its `Start`.
void Delist(const Component& component) {
    state.unstarted.erase(KeyOf(component));
    ++state.stepperChanges;
    for (auto& list : state.steppers) list.Erase(KeyOf(component));
}

void ForgetName(const Object& object) {
    const auto entry = state.names.find(object.Name());
    if (entry == state.names.end()) return;
    entry->second.erase(object.InstanceId());
    if (entry->second.empty()) state.names.erase(entry);
}

// `owned` must be among `owners`. The others keep their order.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T& owned) {
    const auto place = std::ranges::find(owners, &owned, &std::unique_ptr<T>::get);
    auto taken = std::move(*place);
    owners.erase(place);
    return taken;
}

}  // namespace

// The name is set directly and not through `Rename`, so a holder is not entered in `names` here.
Object& Lifecycle::CreateHolder(std::string name) {
    Object& holder = *state.holders.emplace_back(new Object);
    holder.name = std::move(name);
    holder.activeSelf = false;
    return holder;
}

Object& Lifecycle::HolderOf(Object& object) {
    return object.parent ? HolderOf(*object.parent) : object;
}

Refs<Object> Lifecycle::Holders() {
    Refs<Object> holders;
    for (const auto& holder : state.holders) holders.emplace_back(*holder);
    return holders;
}

Object& Lifecycle::CreateDormant(Object& parent, std::string name, bool activeSelf) {
    if (parent.dying) throw Error(format("\"{}\" cannot be made under an object that is being destroyed.", name));
    Object& object = *parent.children.emplace_back(new Object);
    object.parent = &parent;
    object.activeSelf = activeSelf;
    Rename(object, std::move(name));
    return object;
}

Component& Lifecycle::Attach(Object& object, const ComponentType& type) {
    if (object.dying) throw Error(format("{} cannot be added to an object that is being destroyed.", type.name));
    // Must come before `create`, as the base constructor takes its object and type from here.
    state.construction = {&object, &type};
    Component& component = *object.components.emplace_back(type.create());
    if (type.hearsMoves) object.hearingMoves.push_back(&component);
    type.instances[component.InstanceId()] = &component;
    return component;
}

const Lifecycle::Construction& Lifecycle::UnderConstruction() {
    return state.construction;
}

void Lifecycle::RefreshActivity(Object& object) {
    // Every flag is settled before any callback runs, so that a waking component finds its whole scene.
    Refs<Component> affected;
    SpreadActivity(object, affected);
    // Stable, so components of equal step order keep the order of the tree, parents before
    // children.
    std::ranges::stable_sort(affected, {}, [](const Ref<Component>& component) { return component->type.stepOrder; });
    for (const Ref<Component>& component : affected) {
        // An earlier callback may have destroyed this one, which leaves its reference empty.
        if (component) Refresh(*component);
    }
}

void Lifecycle::SpreadActivity(Object& object, Refs<Component>& affected) {
    const bool active = object.activeSelf && !object.dying && (!object.parent || object.parent->active);
    // A child's activity hangs on its parent's, so where nothing changes the subtree is skipped.
    // When a parent goes inactive, a child that was switched off itself is already inactive and
    // ends the descent there.
    if (std::exchange(object.active, active) == active) return;
    for (const auto& component : object.components) {
        if (!active) component->StopAllRoutines();
        affected.emplace_back(*component);
    }
    for (const auto& child : object.children) SpreadActivity(*child, affected);
}

// Brings the component in line with its flags, and can be called again at any time. Both `awake`
// and `running` are set before their callbacks run, so a nested call from inside a callback does
// not repeat it.
void Lifecycle::Refresh(Component& component) {
    if (component.object.active && !component.dying && !std::exchange(component.awake, true)) {
        Call(component, &Component::Awake);
    }
    // Worked out after `Awake`, which may have disabled or destroyed the component; then
    // `OnEnable` is not called.
    const bool run = component.object.active && component.enabled && !component.dying;
    if (std::exchange(component.running, run) == run) return;
    if (!run) {
        Delist(component);
    } else if (component.started || !component.type.hasStart) {
        Enlist(component);
    } else {
        state.unstarted[KeyOf(component)] = &component;
    }
    Call(component, run ? &Component::OnEnable : &Component::OnDisable);
}

void Lifecycle::Rename(Object& object, std::string name) {
    // Must run while the object still has its old name, by which the entry is found.
    ForgetName(object);
    object.name = std::move(name);
    if (object.IsAlive()) state.names[object.name][object.InstanceId()] = &object;
}

// The map for a name is erased along with its last object, so the result must not be kept across a
// renaming or destruction.
const std::map<int, Object*>& Lifecycle::Named(std::string_view name) {
    static const std::map<int, Object*> none;
    const auto entry = state.names.find(name);
    return entry == state.names.end() ? none : entry->second;
}

void Lifecycle::Move(Object& object, Object& parent) {
    if (object.parent == &parent || object.dying || parent.dying) return;
    if (parent.IsInside(object)) throw Error(format("\"{}\" cannot be moved inside itself.", object.name));
    // The world pose depends on the parents, so it is read before the object changes hands and
    // then expressed in the new parent's terms. A world scale of 6 under a parent of scale 2
    // becomes a local 3; on an axis where the parent's scale is 0 the local scale stays as it was.
    const Vec3 position = object.Position();
    const Quat rotation = object.Rotation();
    const Vec3 scale = object.WorldScale();
    parent.children.push_back(TakeOut(object.parent->children, object));
    object.parent = &parent;
    object.localPosition = parent.ToLocal(position);
    object.localRotation = glm::conjugate(parent.Rotation()) * rotation;
    const Vec3 parentScale = parent.WorldScale();
    for (int axis = 0; axis < 3; ++axis) {
        if (parentScale[axis] != 0) object.localScale[axis] = scale[axis] / parentScale[axis];
    }
    object.Moved();
    RefreshActivity(object);
}

void Lifecycle::DestroyNow(Entity& entity) {
    if (auto* component = dynamic_cast<Component*>(&entity)) {
        if (component->dying || component->object.dying) return;
        Finish(*component);
        if (!component->IsAlive()) return;  // its last callbacks destroyed its object
        component->type.instances.erase(component->InstanceId());
        component->Retire();
        std::erase(component->object.hearingMoves, component);
        state.graveyard.push_back(TakeOut(component->object.components, *component));
        return;
    }
    auto& object = static_cast<Object&>(entity);
    if (object.dying) return;
    // All of the tree hears of its end before any reference into it turns to none.
    MarkDying(object);
    // The dying flags make the whole tree inactive, so running components get `OnDisable` before
    // the first `OnDestroy`.
    RefreshActivity(object);
    for (const Ref<Component>& component : object.GetAllInChildren<Component>(Inactive::Include)) {
        if (component && !component->dying) Finish(*component);
    }
    if (!object.IsAlive()) return;  // its last callbacks destroyed a parent
    Bury(object);
    state.graveyard.push_back(TakeOut(object.parent ? object.parent->children : state.holders, object));
}

void Lifecycle::MarkDying(Object& object) {
    object.dying = true;
    for (const auto& child : object.children) MarkDying(*child);
}

void Lifecycle::Finish(Component& component) {
    // Set first, so that `Refresh` can only disable the component and never wake it. Routines and
    // delayed calls are ended last because `OnDestroy` may still have begun some.
    component.dying = true;
    Refresh(component);
    if (component.awake) Call(component, &Component::OnDestroy);
    component.StopAllRoutines();
    component.CancelInvokes();
}

// Children stay owned by their parents, so the whole tree goes to the graveyard with its root.
// Delayed calls are cancelled again because another component's `OnDestroy` may have added one
// after this component was finished.
void Lifecycle::Bury(Object& object) {
    for (const auto& child : object.children) Bury(*child);
    for (const auto& component : object.components) {
        component->CancelInvokes();
        component->type.instances.erase(component->InstanceId());
        component->Retire();
    }
    ForgetName(object);
    object.Retire();
}

void Lifecycle::DestroyAt(Entity& entity, double when) {
    state.doomed.push_back({entity, when});
}

// Looks up the first entry afresh each time, since a `Start` may add or remove others. The
// component is enlisted before its `Start`, so that one which disables itself there is taken off
// the step lists again.
void Lifecycle::RunStarts() {
    while (!state.unstarted.empty()) {
        Component& component = *state.unstarted.begin()->second;
        state.unstarted.erase(state.unstarted.begin());
        component.started = true;
        Enlist(component);
        Call(component, &Component::Start);
    }
}

void Lifecycle::RunStep(int step, void (Component::*callback)()) {
    RunStarts();
    const auto& list = state.steppers.at(step);
    for (auto next = list.begin(); next != list.end();) {
        // Copies the key, which is still needed to find the place if the callback removes the
        // entry.
        const auto [key, component] = *next;
        const uint64_t changes = state.stepperChanges;
        Call(*component, callback);
        // The callback may have changed the list, and taken this one out of it.
        next = changes == state.stepperChanges ? std::next(next) : list.After(key);
    }
}

void Lifecycle::RunFixedUpdates() {
    RunStep(kFixedUpdate, &Component::FixedUpdate);
}

void Lifecycle::RunUpdates() {
    RunStep(kUpdate, &Component::Update);
}

void Lifecycle::RunLateUpdates() {
    RunStep(kLateUpdate, &Component::LateUpdate);
}

void Lifecycle::EndFrame() {
    size_t handled = 0;
    while (handled < state.doomed.size()) {  // a dying object may doom more
        // A copy, since `doomed` may grow and move during `DestroyNow`. Entries that are not yet
        // due stay for a later frame.
        const Doom doom = state.doomed[handled++];
        if (doom.entity && doom.when <= Time::Now()) DestroyNow(*doom.entity);
    }
    std::erase_if(state.doomed, [](const Doom& doom) { return !doom.entity; });
    // Frees the memory, so `EndFrame` must not be called from within a component's callback.
    state.graveyard.clear();
}

// Each pass removes the last holder from the list, newest first. `EndFrame` then drops the entries
// for what is gone and frees it.
void Lifecycle::Clear() {
    while (!state.holders.empty()) DestroyNow(*state.holders.back());
    EndFrame();
}

}  // namespace zt
