#include "engine/app/Signals.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <thread>

#include <pthread.h>

namespace zt::Signals {
namespace {

/// Time enough to finish the frame, write the settings and let go of the window.
constexpr timespec kGrace{.tv_sec = 2, .tv_nsec = 0};
/// What a shell reports for a process that a signal ended, before the signal's number.
constexpr int kEndedBySignal = 128;

std::atomic<int> received = 0;

sigset_t Endings() {
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGTERM);
    sigaddset(&endings, SIGINT);
    return endings;
}

/// A program that this one starts, such as the browser, takes the signals as usual.
void GiveBackToChild() {
    const sigset_t endings = Endings();
    pthread_sigmask(SIG_UNBLOCK, &endings, nullptr);
}

/// A second signal ends the program without waiting for the grace.
void Watch(sigset_t endings) {
    int signal = 0;
    if (sigwait(&endings, &signal) != 0) return;
    received = signal;
    timespec grace = kGrace;
    sigtimedwait(&endings, nullptr, &grace);
    std::_Exit(kEndedBySignal + signal);
}

}  // namespace

void Begin() {
    const sigset_t endings = Endings();
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);
    pthread_atfork(nullptr, nullptr, GiveBackToChild);
    std::thread(Watch, endings).detach();
}

int Received() {
    return received;
}

}  // namespace zt::Signals
