#pragma once

#include <array>

#include "engine/storage/Nrbf.h"
#include "game/saves/SaveXML.h"
#include "game/session/Item.h"

namespace zt {

class GameControllerScript;

namespace SchoolSaves {

/// The hide-and-seek progress: the only settings that a save may write.
inline constexpr auto kHideAndSeekKeys =
    std::to_array<std::string_view>({"HAS_HOS", "HAS_Rounds", "HAS_BWins", "HAS_PWins", "HAS_KNH"});

/// A saved run. The members are named as in the file.
struct PlayerData {
    std::string Name;
    std::string Version;
    float Health = 0;
    float Stamina = 0;
    Vec3 Position{0};
    Vec3 Rotation{0};
    std::array<Item, kSlotCount> Items{};
    int ItemCurrentlySelected = 0;
    int Notebooks = 0;
    int MaxNotebooks = 0;
    int FailedNotebooks = 0;
    bool TovinIsAngry = false;
    float Angry = 0;
    float TemporaryAngry = 0;
    float TovinWait = 0;
    bool FinaleModeActivated = false;
    int Exits = 0;
    std::vector<bool> ExitsReached = std::vector<bool>(4);
    int EventID = -1;
    float EventTimer = 0;
    std::string Param_ModeSelected = "story";
    std::string Param_ModeType = "Normal";
    std::string Param_Scene = "School";
    /// "Params_Keys" and "Params_Values", paired.
    std::vector<Nrbf::Member> ExtraParameters;
    SaveXML document;
    /// The document was not Base64, as in the files of older versions.
    bool wasPlainText = false;

    /// The run as it stands.
    static PlayerData Of(const GameControllerScript& gc, std::string title);

    // A file is outside input: these throw `Error` for any value that the game could not have written.

    static PlayerData FromRecord(const Nrbf::Record& record);
    /// From the flat record of ".dat" and ".sdat" files.
    static PlayerData ConvertOldToNew(const Nrbf::Record& old);

    Nrbf::Record ToRecord() const;
};

}  // namespace SchoolSaves
}  // namespace zt
