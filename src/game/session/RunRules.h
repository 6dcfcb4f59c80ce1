#pragma once

#include <string_view>

/// Questions about the run that many classes ask.
namespace zt {

/// The values of the setting "CurrentMode" and of `GameControllerScript::mode`.
inline constexpr std::string_view kStoryMode = "story";
inline constexpr std::string_view kEndlessMode = "endless";
inline constexpr std::string_view kHideAndSeekMode = "hideAndSeekGame";
inline constexpr std::string_view kEventMode = "event";
inline constexpr std::string_view kNonSchoolMode = "NonSchool";

/// Whether the setting "ModeType" names this variant, such as "Stealthy".
bool IsVariant(std::string_view modeType);
/// Whether the active scene is one of the two schools.
bool InSchool();
/// False while the game is paused.
bool TimeRuns();
/// The time scale of a game that is not paused.
float TimeSpeed();
/// Stops time, or lets it run at the player's speed. Multiplayer's time never stops, so there it does nothing.
void SetTimeStopped(bool stopped);

}  // namespace zt
