/*
 * Runs the components' coroutines across frames. `Start` resumes a routine at once, up to its
 * first wait; after that each round of `ResumeAll` resumes the runs whose wait is over. While a
 * run executes, `current` points to it, so that a wait inside nested tasks can store itself and
 * the innermost coroutine there.
 */
#include "engine/scene/Routine.h"

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Time.h"

namespace zt {

struct RoutineRun {
    // `waiting` is declared before `routine`, so it copies the frame's handle before the move
    // empties the parameter.
    RoutineRun(const Component& owner, Routine routine, Routines::Kind kind)
        : owner(&owner), kind(kind), waiting(routine.frame), routine(std::move(routine)) {}

    void Resume();
    void ResumeIfDue(bool atFrameEnd);
    void Stop();

    const Component* owner;
    Routines::Kind kind;
    std::coroutine_handle<> waiting;  ///< the innermost of the routines that await one another
    std::optional<Routine> routine;
    Wait wait;
    int waitingSinceFrame = 0;
    // While this is set, `Stop` must leave the frame alone, since its code is still running.
    bool executing = false;
    bool stopped = false;
};

namespace {

std::vector<std::shared_ptr<RoutineRun>> runs;
RoutineRun* current = nullptr;

void ResumeAll(bool atFrameEnd) {
    // Routines started on the way are appended, and wait for the next round.
    for (size_t i = 0, count = runs.size(); i < count; ++i) runs[i]->ResumeIfDue(atFrameEnd);
    // Erased only after the loop, so the indices hold while routines stop themselves or one
    // another.
    std::erase_if(runs, [](const auto& run) { return run->stopped; });
}

Wait WaitOn(double (*clock)(), float seconds) {
    constexpr double kRounding = 1e-5;  // so that sixty frames of 1/60 s make a second
    return {[clock, end = clock() + seconds - kRounding] { return clock() >= end; }};
}

Routine TweenOn(float (*frameTime)(), float seconds, std::function<void(float)> step) {
    float elapsed = 0;
    // With 1 second and frames of 0.4, `step` gets 0, 0.4, 0.8 and then the 1 below. With no time
    // at all it gets only the 1.
    while (elapsed < seconds) {
        step(elapsed / seconds);
        co_await NextFrame();
        elapsed += frameTime();
    }
    step(1);
}

}  // namespace

void RoutineRun::Resume() {
    if (!routine) return;
    // A routine may start another while it runs, so the outer run is put back afterwards.
    RoutineRun* const outer = std::exchange(current, this);
    executing = true;
    waiting.resume();
    executing = false;
    current = outer;
    if (routine->frame.done()) {
        Log::Guarded([&] { routine->await_resume(); });
        stopped = true;
    }
    // A stop during the run could only set the flag; the frame can go now that it is suspended.
    if (stopped) Stop();
}

void RoutineRun::ResumeIfDue(bool atFrameEnd) {
    if (stopped || wait.atFrameEnd != atFrameEnd) return;
    // A wait that began in this frame is not asked before the next one. Waits for the frame's end
    // are exempt and can end in the frame they began in.
    if (!atFrameEnd && waitingSinceFrame == Time::FrameCount()) return;
    // A condition that throws ends its own routine and not the whole round.
    try {
        if (!wait.isOver || wait.isOver()) Resume();
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        Stop();
    }
}

void RoutineRun::Stop() {
    stopped = true;
    if (!executing) routine.reset();  // unwinds its locals, which aborts a request among them
}

void Wait::await_suspend(std::coroutine_handle<> waiting) {
    // `current` is set only while a run resumes, so only a started routine may await a `Wait`.
    current->waiting = waiting;
    current->wait = *this;
    current->waitingSinceFrame = Time::FrameCount();
}

Wait NextFrame() {
    return {};
}

Wait EndOfFrame() {
    return {.isOver = {}, .atFrameEnd = true};
}

Wait Seconds(float seconds) {
    return WaitOn(Time::Now, seconds);
}

Wait RealSeconds(float seconds) {
    return WaitOn(Time::UnscaledNow, seconds);
}

Wait Until(std::function<bool()> condition) {
    const bool holds = condition();
    return {.isOver = std::move(condition), .alreadyOver = holds};
}

Routine Tween(float seconds, std::function<void(float)> step) {
    return TweenOn(Time::Delta, seconds, std::move(step));
}

Routine RealTween(float seconds, std::function<void(float)> step) {
    return TweenOn(Time::UnscaledDelta, seconds, std::move(step));
}

bool RoutineHandle::IsRunning() const {
    const auto held = run.lock();
    return held && !held->stopped;
}

void RoutineHandle::Stop() const {
    if (const auto held = run.lock()) held->Stop();
}

Wait RoutineHandle::Finished() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle Routines::Start(Component& owner, Routine routine, Kind kind) {
    const auto run = std::make_shared<RoutineRun>(owner, std::move(routine), kind);
    // Listed before its first step, so that `StopAll` finds it even if that step calls it.
    runs.push_back(run);
    run->Resume();
    return RoutineHandle(run);
}

void Routines::StopAll(const Component& owner, Kind kind) {
    for (size_t i = 0, count = runs.size(); i < count; ++i) {
        if (runs[i]->owner == &owner && runs[i]->kind == kind) runs[i]->Stop();
    }
}

void Routines::Resume() {
    ResumeAll(false);
}

void Routines::ResumeAtFrameEnd() {
    ResumeAll(true);
}

}  // namespace zt
