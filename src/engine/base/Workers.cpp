#include "engine/base/Workers.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace zt::Workers {
namespace {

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

void Post(std::function<void()> job, bool canWait) {
    static Pool pool;
    pool.Post(std::move(job), canWait);
}

}  // namespace zt::Workers
