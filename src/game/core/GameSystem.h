#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zt::GameSystem {

/// As the log window lists them. A star marks a scene that is meant to be added to another.
inline constexpr auto availableScenes = std::to_array<std::string_view>(
    {"BusCamping",    "CampScene",   "Credits",       "Farm",           "FarmCamping", "FarmScene",
     "GameOver",      "GameOver1",   "GameRestarter", "Loading",        "Logon",       "MainMenu",
     "MysteryRoom *", "OptionsMenu", "RestartError",  "SaveSystem *",   "School",      "School_2",
     "Starter",       "TestRoom",    "MM_Connect",    "MM_Disconnected"});

/// For a fault that cannot be recovered from: replaces the scene by the error screen. The caller returns at once.
void AbortApplication(const std::string& message, const std::string& errorcode);

/// Runs a line typed into the log window. The answer goes to the log.
void SendCommand(const std::string& command);

}  // namespace zt::GameSystem
