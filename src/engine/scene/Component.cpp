/*
 * Binds a component to its object and type, and passes its routines and delayed calls to
 * `Routines` under separate kinds, so that each kind can be stopped without the other.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Registry.h"

namespace zt {
namespace {

Routine CallAfter(float seconds, std::function<void()> function) {
    co_await Seconds(seconds);
    function();
}

}  // namespace

size_t NextKindIndex() {
    static size_t count = 0;
    return count++;
}

// The references can be bound only here, so `Lifecycle::Attach` must have filled in
// `UnderConstruction` just before. A component made in any other way would bind to whatever was
// left there.
Component::Component()
    : object(*Lifecycle::UnderConstruction().object),
      type(*Lifecycle::UnderConstruction().type),
      kinship(type.kinship) {}

void Component::SetEnabled(bool value) {
    enabled = value;
    // Before `Awake` the flag is only stored; `Lifecycle::Refresh` reads it when the object first
    // becomes active.
    if (awake) Lifecycle::Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsAlive() || !object.IsActive()) return {};
    hasRoutines = true;
    return Routines::Start(*this, std::move(routine), Routines::Kind::Routine);
}

void Component::StopAllRoutines() {
    if (hasRoutines) Routines::StopAll(*this, Routines::Kind::Routine);
}

RoutineHandle Component::Invoke(float seconds, std::function<void()> function) {
    if (!IsAlive()) return {};
    hasRoutines = true;
    return Routines::Start(*this, CallAfter(seconds, std::move(function)), Routines::Kind::DelayedCall);
}

void Component::CancelInvokes() {
    if (hasRoutines) Routines::StopAll(*this, Routines::Kind::DelayedCall);
}

}  // namespace zt
