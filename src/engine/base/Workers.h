#pragma once

#include <functional>
#include <future>
#include <memory>

/// A few threads for work that would stall a frame, such as decoding a picture. A job sees only what it is given: it
/// must not touch objects, assets or GL.
namespace zt::Workers {

/// Two keep a frame's worth of pictures coming without crowding the main thread off a small machine.
constexpr unsigned kThreads = 2;

/// From now on the workers, and each thread that calls `InBackground`, run only on what the machine's other threads
/// leave idle: for when a thread that the frame waits for has no core of its own to run on.
void GiveWay();
/// Called by a thread of the game's own for work that can wait, now and then.
void InBackground();

/// Queues a job behind those already waiting. One that can wait is started only when no other waits.
void Post(std::function<void()> job, bool canWait = false);

/// The job's result, or the exception that it threw, arrives in the future.
template <class Job>
auto Run(Job job, bool canWait = false) -> std::future<decltype(job())> {
    auto task = std::make_shared<std::packaged_task<decltype(job())()>>(std::move(job));
    auto result = task->get_future();
    Post([task] { (*task)(); }, canWait);
    return result;
}

}  // namespace zt::Workers
