#pragma once

#include <array>
#include <string_view>

namespace zt {

/// The numbers travel with scores and to other players.
enum class PFPlatform { Windows, MacOS, Linux, Android, XboxOne, iPhone, WebGL, Unknown };
constexpr auto EnumNames(PFPlatform) {
    return std::to_array<std::string_view>(
        {"Windows", "MacOS", "Linux", "Android", "XboxOne", "iPhone", "WebGL", "Unknown"});
}
constexpr std::string_view NameOf(PFPlatform platform) {
    return EnumNames(platform).at(static_cast<size_t>(platform));
}

namespace CurrentDevice {

PFPlatform CheckDevice(bool log);
inline PFPlatform CurrentPlatform() {
    return CheckDevice(false);
}

// Rumble works on every desktop and is harmless with no pad. Strengths are 0 to 1, seconds are real.

/// A second at full strength.
void Vibrate();
/// A desktop has no motor of its own, so only the pad shakes.
void VibrateDeviceAndController(float seconds, float left, float right);
void VibrateController(float left, float right);
void VibrateController(float left, float right, float seconds);
void StopVibrateController();

}  // namespace CurrentDevice

}  // namespace zt
