/*
 * Reports Linux as the platform, whatever the machine, and passes each rumble request on to
 * `Vibration`.
 */
#include "game/Platforms/CurrentDevice.h"

#include "game/Platforms/ConsoleLogger.h"
#include "game/Platforms/Vibration.h"

namespace zt::CurrentDevice {

PFPlatform CheckDevice(bool log) {
    if (log) ConsoleLogger::Log("Current Platform: Linux");
    return PFPlatform::Linux;
}

void Vibrate() {
    VibrateController(1, 1, 1);
}

void VibrateDeviceAndController(float seconds, float left, float right) {
    // Seconds come first here but last in `VibrateController`. All three are floats, so the
    // compiler would not notice a mix-up.
    VibrateController(left, right, seconds);
}

void VibrateController(float left, float right) {
    Vibration::VibrateController(left, right);
}

void VibrateController(float left, float right, float seconds) {
    Vibration::VibrateController(left, right, seconds);
}

void StopVibrateController() {
    Vibration::StopControllerVibration();
}

}  // namespace zt::CurrentDevice
