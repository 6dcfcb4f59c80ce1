/*
 * Passes motor strengths to a player's pad and ends timed vibrations through a timer object that
 * survives scene loads. The action runs from the timer's OnDestroy, so running out and early
 * destruction take the same path.
 */
#include "game/Platforms/Vibration.h"

#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "game/Platforms/Controller.h"

namespace zt::Vibration {
namespace {

/// Runs its action when its time is up, or earlier if it is destroyed, so that no motor is left running.
class DelayedTask : public Component {
public:
    std::function<void()> delayedAction;

    void OnDestroy() override {
        // An empty std::function throws when called, so a task that was never given an action is
        // skipped.
        if (delayedAction) delayedAction();
    }

    Routine Run(float seconds) {
        co_await RealSeconds(seconds);
        Destroy(object);
    }
};

const Registration<DelayedTask> registration{"DelayedTask"};

}  // namespace

void VibrateController(float left, float right, int playerNumber) {
    // Player 1 is controller 0.
    GamePadController{playerNumber - 1}.Vibrate(left, right);
}

void VibrateController(float left, float right, float seconds, int playerNumber) {
    VibrateController(left, right, playerNumber);
    RunTimer(seconds, [playerNumber] { StopControllerVibration(playerNumber); });
}

void StopControllerVibration(int playerNumber) {
    GamePadController{playerNumber - 1}.StopVibrate();
}

void RunTimer(float seconds, std::function<void()> action) {
    if (seconds <= 0) return action();
    Object& timer = CreateObject("Vibration Timer");
    KeepAcrossLoads(timer);
    auto& task = timer.Add<DelayedTask>();
    // The action is stored before the routine starts, because the routine's end destroys the
    // object and OnDestroy needs it.
    task.delayedAction = std::move(action);
    task.StartRoutine(task.Run(seconds));
}

}  // namespace zt::Vibration
