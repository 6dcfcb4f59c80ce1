#pragma once

#include "engine/base/Files.h"
#include "game/saves/PlayerData.h"

/// The save folder: one file a save. A file name here is always bare, with its extension.
namespace zt::SaveSystem {

Path directoryPath();
bool IsLegacy(std::string_view fileName);
/// Throws `Error` for a file that is missing or no record, and for a name that leads out of the folder.
Nrbf::Record ReadRecord(const std::string& fileName);
/// None for a file that cannot be read.
std::optional<std::string> TitleOf(const std::string& fileName);
/// Made from the title; numbered if that file holds another title.
std::string FileNameFor(const std::string& title);

/// Throws `Error`, leaving any older file whole.
SchoolSaves::PlayerData SavePlayer(const GameControllerScript& gc, const std::string& fileName,
                                   const std::string& title);
/// For a missing or corrupted file it aborts the application, and gives none.
std::optional<SchoolSaves::PlayerData> LoadPlayer(const std::string& fileName);
void DeletePlayer(const std::string& fileName);

}  // namespace zt::SaveSystem
