/*
 * Advances the enabled animators by one step at a time: follow a transition, move the clock, write
 * the tracks, then call the events that came due. The controller is shared and constant, while
 * each animator keeps its own parameter values, state index and clock. The values run parallel to
 * the controller's parameters and the timelines to its states. Parameter setters write only a
 * value, which the conditions read in the next step.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Timeline.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Roster.h"
#include "engine/scene/Time.h"

namespace zt {
namespace {

using Kind = AnimatorController::Kind;

const Registration<Animator> registration{"Animator"};

Roster<Animator> animators;

const AnimatorController& Require(const std::shared_ptr<const AnimatorController>& controller) {
    if (!controller) throw Error("an animator has no controller");
    return *controller;
}

/// A wrong name in a call is logged, and does not end its caller.
template <class Function>
void Logged(const Animator& animator, Function&& call) {
    try {
        call();
    } catch (const Error& error) {
        Log::Error(format("{}: {}", animator.object.FullPath(), error.what()));
    }
}

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Fields& fields) {
    fields.Property("controller", &Animator::ControllerName, &Animator::SetController);
    fields.Optional("speed", &Animator::speed).Optional("realTime", &Animator::realTime);
    fields.Readout("state", &Animator::StateName);
    fields.Action("SetTrigger", &Animator::SetTrigger).Action("SetBool", &Animator::SetBool);
    fields.Action("SetInteger", &Animator::SetInteger).Action("Play", &Animator::Play);
}

void Animator::OnEnable() {
    animators.Add(*this);
}

void Animator::OnDisable() {
    animators.Remove(*this);
    if (!object.IsActive()) Reset();
}

const std::string& Animator::ControllerName() const {
    static const std::string none;
    return controller ? controller->name : none;
}

// Binds all the new timelines before any member changes, so a track that does not fit throws and
// leaves the old controller playing. The timelines are replaced before the controller, because the
// old ones point into states that the old controller keeps alive. An empty name leaves the
// animator without a controller.
void Animator::SetController(const std::string& name) {
    const auto loaded = name.empty() ? nullptr : AnimatorController::Load(name);
    std::vector<Timeline> bound;
    if (loaded) {
        for (const AnimatorController::State& state : loaded->states) bound.emplace_back(state, object);
    }
    timelines = std::move(bound);
    controller = loaded;
    Reset();
}

void Animator::SetTrigger(const std::string& name) {
    Logged(*this, [&] { values[Require(controller).ParameterNamed(name, Kind::Trigger)] = 1; });
}

void Animator::ResetTrigger(const std::string& name) {
    Logged(*this, [&] { values[Require(controller).ParameterNamed(name, Kind::Trigger)] = 0; });
}

void Animator::SetBool(const std::string& name, bool value) {
    Logged(*this, [&] { values[Require(controller).ParameterNamed(name, Kind::Bool)] = value ? 1 : 0; });
}

bool Animator::GetBool(const std::string& name) const {
    // Stays the answer when the name is wrong or there is no controller: the lookup throws, and
    // Logged turns that into a log line.
    bool value = false;
    Logged(*this, [&] { value = values[Require(controller).ParameterNamed(name, Kind::Bool)] != 0; });
    return value;
}

void Animator::SetInteger(const std::string& name, int value) {
    Logged(*this, [&] { values[Require(controller).ParameterNamed(name, Kind::Integer)] = value; });
}

int Animator::GetInteger(const std::string& name) const {
    int value = 0;
    Logged(*this, [&] { value = values[Require(controller).ParameterNamed(name, Kind::Integer)]; });
    return value;
}

void Animator::Play(const std::string& state) {
    Logged(*this, [&] { Enter(Require(controller).StateNamed(state)); });
}

void Animator::Restart() {
    Enter(current);
}

std::string Animator::StateName() const {
    return controller ? controller->states[current].name : "";
}

void Animator::StepAll() {
    animators.ForEach([](Animator& animator) { animator.Step(); });
}

void Animator::Reset() {
    values.clear();
    if (controller) {
        for (const AnimatorController::Parameter& parameter : controller->parameters)
            values.push_back(parameter.initial);
    }
    Enter(0);
}

// Writes nothing to the objects yet; the next Step shows the state at time 0.
void Animator::Enter(size_t index) {
    current = index;
    time = 0;
    justEntered = true;
}

void Animator::Step() {
    if (!controller) return;
    FollowTransition();
    const AnimatorController::State& state = controller->states[current];
    // A fresh state counts from -1, so its first step adds no time and still finds events at
    // exactly 0. Later steps count from the clock: at 0.5 with 0.1 to add, the events after 0.5
    // and up to 0.6 are due.
    const double before = std::exchange(justEntered, false) ? -1 : time;
    // Once its end was shown, a state that does not loop writes no more, which leaves its fields
    // to other code. A state of length 0 still gets its first step, as -1 is below 0; the max
    // gives a negative length the same.
    if (!state.loop && before >= std::max(0.0f, state.length)) return;
    if (before >= 0) time += (realTime ? Time::UnscaledDelta() : Time::Delta()) * std::max(0.0f, speed);

    // Tracks and events run game code, which may send this animator elsewhere.
    const std::vector<Binding> due = timelines[current].EventsBetween(before, time);
    timelines[current].Show(time);
    // The list is a vector of its own, so it outlives a change of state or of timelines, and the
    // remaining events are still called.
    for (const Binding& event : due) event.Call();
}

void Animator::FollowTransition() {
    const AnimatorController::State& state = controller->states[current];
    // A state that was just entered has not ended, even at length 0, so it is shown once before an
    // "end" transition leaves it. In a loop this stays true from the end of the first lap on.
    const bool hasEnded = !justEntered && time >= state.length;
    const auto holds = [this](const AnimatorController::Condition& condition) { return condition.Holds(values); };
    // The first transition that holds wins, and at most one is taken in a step. Only the triggers
    // it names are used up; others stay set.
    for (const AnimatorController::Transition& transition : state.transitions) {
        if ((transition.atEnd && !hasEnded) || !std::ranges::all_of(transition.conditions, holds)) continue;
        for (const size_t trigger : transition.triggers) values[trigger] = 0;
        return Enter(transition.target);
    }
}

}  // namespace zt
