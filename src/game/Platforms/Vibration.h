#pragma once

#include <functional>

/// The pads' motors, by player numbers that count from 1. Strengths are clamped to 0..1.
namespace zt::Vibration {

/// Until they are set again.
void VibrateController(float left, float right, int playerNumber = 1);
/// For real seconds. A newer vibration does not cancel an older one's stop.
void VibrateController(float left, float right, float seconds, int playerNumber = 1);
void StopControllerVibration(int playerNumber = 1);

/// Calls `action` after real seconds, whatever scenes come and go; at once for none.
void RunTimer(float seconds, std::function<void()> action);

}  // namespace zt::Vibration
