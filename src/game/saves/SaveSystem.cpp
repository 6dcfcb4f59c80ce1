/*
 * Maps bare file names in the save folder to records, titles and player data, and writes player
 * data back. ReadRecord is the common way in: TitleOf turns its errors into no title, while
 * LoadPlayer answers them by ending the application through Abort. FileNameFor chooses a name for
 * a new save, which the caller then hands to SavePlayer.
 */
#include "game/saves/SaveSystem.h"

#include "engine/app/Application.h"
#include "game/core/GameSystem.h"
#include "game/core/Settings.h"
#include "game/core/console.h"

namespace zt::SaveSystem {
namespace {

using SchoolSaves::PlayerData;

constexpr int kLongestStem = 10;
constexpr uintmax_t kLargestFile = 4 << 20;

Path PathOf(const std::string& fileName) {
    if (fileName.empty() || Contains(fileName, "/") || fileName == "..") throw Error("A save's name cannot be a path.");
    return directoryPath() / fileName;
}

bool Exists(const Path& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

// Forgets the chosen save first, so that the setting no longer names a file that failed to load.
// The return value lets LoadPlayer leave in one statement.
std::nullopt_t Abort(const std::string& message, const std::string& code) {
    Settings::DeleteKey("Save");
    GameSystem::AbortApplication(message, code);
    return std::nullopt;
}

}  // namespace

Path directoryPath() {
    return Application::DataFolder() / "Saves";
}

bool IsLegacy(std::string_view fileName) {
    return fileName.ends_with(".dat") || fileName.ends_with(".sdat");
}

Nrbf::Record ReadRecord(const std::string& fileName) {
    const Path path = PathOf(fileName);
    std::error_code ignored;
    // On failure file_size gives the largest uintmax_t, which is over the limit, so a missing file
    // ends in the same error as one above 4 MiB.
    const auto bytes = std::filesystem::file_size(path, ignored) <= kLargestFile ? ReadFile(path) : std::nullopt;
    if (!bytes) throw Error("The save file cannot be read.");
    return Nrbf::Read(*bytes);
}

std::optional<std::string> TitleOf(const std::string& fileName) {
    try {
        return ReadRecord(fileName).Require<std::string>(IsLegacy(fileName) ? "name" : "Name");
    } catch (const Error&) {
        return std::nullopt;
    }
}

std::string FileNameFor(const std::string& title) {
    std::string stem = Replace(title, " ", "-");
    // Dropping "/" here keeps PathOf from rejecting the name. The byte is unsigned, so the parts
    // of a UTF-8 letter do not count as control characters.
    std::erase_if(stem, [](unsigned char byte) {
        return byte < ' ' || Contains("\\/:*?\"", std::string(1, static_cast<char>(byte)));
    });
    stem = Left(stem, kLongestStem);
    std::string fileName = stem + ".sav";
    // A file with the same title is reused, so saving twice under one title overwrites. "My Long
    // School Run" gives "My-Long-Sc.sav", or "My-Long-Sc-2.sav" if the first holds another title.
    // An unreadable file has no title, so it is passed over as well.
    for (int number = 2; Exists(PathOf(fileName)) && TitleOf(fileName) != title; ++number) {
        fileName = format("{}-{}.sav", stem, number);
    }
    return fileName;
}

PlayerData SavePlayer(const GameControllerScript& gc, const std::string& fileName, const std::string& title) {
    PlayerData data = PlayerData::Of(gc, title);
    WriteFile(PathOf(fileName), Nrbf::Write(data.ToRecord()));
    return data;
}

std::optional<PlayerData> LoadPlayer(const std::string& fileName) {
    const Path path = directoryPath().string() + "/" + fileName;
    if (!Exists(path)) {
        console::warn("The save file has been deleted, or missing.");
        return Abort("File can't be loaded due to a missing file path: " + path.string(), "SAVE_LOAD_MISSING");
    }
    try {
        const Nrbf::Record record = ReadRecord(fileName);
        if (!IsLegacy(fileName)) return PlayerData::FromRecord(record);
        PlayerData data = PlayerData::ConvertOldToNew(record);
        console::log(format("Converting save \"{}\" to the new save data format file...", data.Name));
        return data;
    } catch (const Error& failure) {
        console::warn(format("[Save System] {}", failure.what()));
        return Abort("The save file is corrupted. Save file path: " + path.string(), "SAVE_LOAD_CORRUPTED");
    }
}

void DeletePlayer(const std::string& fileName) {
    // A missing file only makes remove return false; other failures throw a filesystem error,
    // which is not an `Error`.
    if (std::filesystem::remove(PathOf(fileName))) return;
    console::warn("[Save System] Save was already deleted. The DeletePlayer was called on an already deleted file.");
}

}  // namespace zt::SaveSystem
