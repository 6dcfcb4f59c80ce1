#pragma once

#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "engine/base/Files.h"

/// The running program and the machine around it.
namespace zt::Application {

struct Options {
    Path dataFolder;
    /// The backend's base address, ending in "/"; empty when offline.
    std::string server;
    std::string launchLink;
    /// The mouse acts as a finger.
    bool touch = false;
    /// Run by a script or a test: no window, sound device, browser or desktop secret store is touched.
    bool headless = false;
};

/// Starts the services. No scene is loaded yet.
void Begin(Options options);
/// Tells the components, destroys them, and stops the services.
void End();
const Options& StartOptions();

/// The user's own files.
inline const Path& DataFolder() {
    return StartOptions().dataFolder;
}
inline bool IsOnline() {
    return !StartOptions().server.empty();
}
inline bool IsHeadless() {
    return StartOptions().headless;
}

/// The program ends after this frame. It does so too once a signal asked it to.
void Quit();
bool IsQuitting();
/// Ends the program at once, as a crash would.
void ForceCrash();

bool IsFocused();
/// For the window. Losing focus is not a pause.
void SetFocused(bool focused);

/// Frames a second; 0 or less for no limit.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Shows a page in the browser. Anything but an http or https address is refused.
bool OpenUrl(const std::string& address);
/// Raised with each address that is opened, headless too.
Event<const std::string&>& Opened();

struct Battery {
    bool discharging = false;
    float level = 1;  ///< 0 to 1
};

/// None on a machine that has no battery, and when headless.
std::optional<Battery> BatteryState();
int SystemMemoryMegabytes();

}  // namespace zt::Application
