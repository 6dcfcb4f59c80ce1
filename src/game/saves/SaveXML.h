#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace zt::SchoolSaves {

/// The part of a save that describes the school's objects.
struct SaveXML {
    struct Character {
        std::string GB_Name;
        Vec3 Position{0};
        std::optional<Vec3> Rotation;
        std::optional<bool> Active;
    };
    struct Notebook {
        std::string GB_Name;
        bool IsUp = true;
    };
    struct Item {
        int GB_IID = 0;  ///< for information only: a pickup is known by its position
        Vec3 Position{0};
        bool IsUp = true;
    };

    std::vector<Character> Characters;
    std::vector<Notebook> Notebooks;
    std::vector<Item> Items;
};

/// In ASCII: any other byte becomes "?".
std::string GetCharacterXML(const SaveXML& document);
/// Skips whatever comes before the first "<". Throws `Error`.
SaveXML GetXMLContent(std::string_view text);

/// Throws `Error` for a vector that no school could hold.
Vec3 ToVector3(const std::vector<float>& numbers);
std::vector<float> ToFloat(Vec3 vector);

}  // namespace zt::SchoolSaves
