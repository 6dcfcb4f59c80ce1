#pragma once

#include <string>

/// The room's loads of a level, which go in step with the master. At most one school is held ready in the background
/// while the lobby is shown, and the start of the game takes it over.
namespace zt::LevelLoading {

/// Nothing while one is held already.
void PreloadLevel(const std::string& levelName);
/// Forgets the held load.
void PreloadCleanup();
/// 0 before any, rises while held, and 1 once it was taken over or dropped.
float LevelPreLoadingProgress();
/// The master also tells the room. The held load is shown, whatever `levelName` says.
void LoadLevel(const std::string& levelName);
/// 1 while no load of the room's level is under way.
float LevelLoadingProgress();

}  // namespace zt::LevelLoading
