#include "engine/base/Workers.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include <sched.h>

namespace zt::Workers {
namespace {

std::atomic<bool> givingWay = false;

class Pool {
public:
    Pool() {
        for (unsigned i = 0; i < kThreads; ++i) threads.emplace_back([this](std::stop_token stop) { Serve(stop); });
    }

    void Post(std::function<void()> job, bool canWait) {
        {
            const std::lock_guard lock(mutex);
            (canWait ? patientJobs : jobs).push_back(std::move(job));
        }
        ready.notify_one();
    }

private:
    void Serve(const std::stop_token& stop) {
        while (true) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex);
                if (!ready.wait(lock, stop, [this] { return !jobs.empty() || !patientJobs.empty(); })) return;
                auto& queue = jobs.empty() ? patientJobs : jobs;
                job = std::move(queue.front());
                queue.pop_front();
            }
            InBackground();
            job();
        }
    }

    std::mutex mutex;
    std::condition_variable_any ready;
    std::deque<std::function<void()>> jobs;
    std::deque<std::function<void()>> patientJobs;
    std::vector<std::jthread> threads;  // last, so that they stop and join before what they use goes
};

}  // namespace

void GiveWay() {
    givingWay = true;
}

void InBackground() {
    thread_local bool idle = false;
    if (idle || !givingWay) return;
    // The scheduler puts a waking thread on a core that runs only such threads, and lets it take over at once.
    const sched_param none{};
    idle = sched_setscheduler(0, SCHED_IDLE, &none) == 0;
}

void Post(std::function<void()> job, bool canWait) {
    static Pool pool;
    pool.Post(std::move(job), canWait);
}

}  // namespace zt::Workers
