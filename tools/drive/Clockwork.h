#pragma once

#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Event.h"

namespace zt::drive {

/// Runs the game on a fixed frame, and notes what it logs and plays.
class Clockwork {
public:
    static constexpr float kFrame = 1.0f / 60;

    /// Failures that were logged and that nobody has taken.
    std::vector<std::string> failures;
    /// The clips that have started since this was last cleared.
    std::set<std::string> started;
    /// Called in each frame, where it could be drawn.
    std::function<void()> draw;
    /// Starts the game again, on the same data folder, as a player would once it has ended itself.
    std::function<void()> relaunch;
    /// What the next launch is opened with, as the program is given a zentrope:// invitation.
    std::string launchLink;

    explicit Clockwork(bool realTime = false);

    /// Does nothing once the game has quit.
    void Step();
    void Wait(float seconds);

private:
    bool realTime;
    std::chrono::steady_clock::time_point nextFrame;
    Subscription logged;
    Subscription heard;
};

}  // namespace zt::drive
