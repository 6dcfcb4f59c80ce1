#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/scene/Ref.h"

namespace zt {

class Component;
struct RoutineRun;

/// Something that a routine can `co_await`.
struct [[nodiscard]] Wait {
    /// Asked once a frame from the next frame on; empty means yes.
    std::function<bool()> isOver;
    bool atFrameEnd = false;
    bool alreadyOver = false;

    bool await_ready() const { return alreadyOver; }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const {}
};

Wait NextFrame();
/// After this frame has been drawn.
Wait EndOfFrame();
/// Scaled time: never over while the game is paused.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Does not wait at all when the condition already holds.
Wait Until(std::function<bool()> condition);

template <class Result>
struct TaskResult {
    std::optional<Result> result;

    void return_value(Result value) { result.emplace(std::move(value)); }
    Result Take() { return std::move(result.value()); }
};

template <>
struct TaskResult<void> {
    void return_void() {}
    void Take() {}
};

/// A function that runs across frames. It does nothing until it is given to `Component::StartRoutine`, or awaited by
/// another, which then receives its result or its exception. Its parameters must be values, since it outlives the call,
/// and it must not be a lambda with captures.
template <class Result>
class [[nodiscard]] Task {
public:
    struct promise_type : TaskResult<Result> {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) const noexcept {
                return ended.promise().caller;
            }
        };

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Task(Task&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        frame.promise().caller = caller;
        return frame;
    }
    Result await_resume() {
        if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
        return frame.promise().Take();
    }

private:
    friend struct RoutineRun;
    explicit Task(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

using Routine = Task<void>;

/// Calls `step` with a fraction that rises from 0 to exactly 1 over that many scaled seconds, once a frame.
Routine Tween(float seconds, std::function<void(float)> step);
Routine RealTween(float seconds, std::function<void(float)> step);

/// Names a started routine or a delayed call.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run(std::move(run)) {}

    bool IsRunning() const;
    /// Harmless once it has ended. A routine that stops itself goes on to its next wait.
    void Stop() const;
    Wait Finished() const;

private:
    std::weak_ptr<RoutineRun> run;
};

/// The scheduler behind `Component::StartRoutine` and `Component::Invoke`.
namespace Routines {

enum class Kind { Routine, DelayedCall };

RoutineHandle Start(Component& owner, Routine routine, Kind kind);
void StopAll(const Component& owner, Kind kind);
void Resume();
void ResumeAtFrameEnd();

}  // namespace Routines

}  // namespace zt
