#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/render/Picture.h"
#include "engine/scene/Codec.h"

namespace zt {

/// The numbers are kept in saves, settings and network messages: never reorder.
enum class Item {
    Nothing,
    EnergyBar,
    DoorLock,
    Keys,
    Soda,
    Quarter,
    Tape,
    AlarmClock,
    HushOil,
    Scissors,
    Boots,
    Apple,
    LegendaryApple,
    Teleporter,
    DoorSale,
    Pencil,
    HealthKit,
    Whistle,
    ClassPass,
    SecretFormula,
    GrapplingHook,
    PortalPoster,
    Nametag,
    ChalkEraser,
    Hammer,
    BananaPeel,
};

inline constexpr int kItemCount = 26;
inline constexpr int kSlotCount = 6;

struct ItemInfo {
    std::string_view name;        ///< as the player reads it
    std::string_view objectName;  ///< of a pickup that gives it
    std::string_view picture;     ///< below "items/"
};

constexpr int IdOf(Item item) {
    return static_cast<int>(item);
}

/// None for a number that is no item's: use it on whatever comes from a file or a peer.
std::optional<Item> ItemFromId(int id);
/// The item that a pickup of this name gives.
std::optional<Item> ItemFromObjectName(std::string_view objectName);
const ItemInfo& InfoOf(Item item);
/// Serves both the slot and the pickup.
PictureRef PictureOf(Item item);
/// Any item but `Nothing`, by a rounded draw.
Item RandomItem();

/// Written as its number, or as its picture's name ("soda").
template <>
struct Codec<Item> {
    static Item Parse(std::string_view text, Object& origin);
    static std::string Print(Item item);
};

}  // namespace zt
