/*
 * Translates items to and from ids, object names and picture names. One table holds the names, and
 * an item's id is its index there. Numbers and names alike become items through ItemFromId, which
 * holds the range check.
 */
#include "game/session/Item.h"

#include "engine/base/Random.h"

namespace zt {
namespace {

// The rows must stand in the order of the Item enum, since InfoOf indexes by id. Two swapped rows
// would still compile and give both items the wrong names and pictures.
constexpr std::array<ItemInfo, kItemCount> kItems{{
    {"Nothing", "Nothing", "nothing"},
    {"Energy flavored Duvoz Odi", "Pickup_EnergyFlavoredDuvozBar", "energy_bar"},
    {"Swinging Door Lock", "Pickup_YellowDoorLock", "door_lock"},
    {"Principal's Keys", "Pickup_Key", "keys"},
    {"SODA", "Pickup_Soda", "soda"},
    {"Quarter", "Pickup_Quarter", "quarter"},
    {"Tovin Anti Hearing and Disorienting Tape", "Pickup_Tape", "tape"},
    {"Alarm Clock", "Pickup_AlarmClock", "alarm_clock"},
    {"Hush Oil (Door Type)", "Pickup_HushOil", "hush_oil"},
    {"Safety Scissors", "Pickup_SafetyScissors", "scissors"},
    {"Big Ol' Boots", "Pickup_Boots", "boots"},
    {"An Apple for Tovin", "Pickup_Apple", "apple"},
    {"Legendary Apple", "Pickup_AppleGod", "legendary_apple"},
    {"Teleportation Teleporter", "Pickup_Teleporter", "teleporter"},
    {"Swinging Door Sale", "Pickup_CoinDoor", "door_sale"},
    {"Pencil", "Pickup_Pencil", "pencil"},
    {"Emergency Health Kit", "Pickup_Health", "health_kit"},
    {"Principal's Whistle", "Pickup_Whistle", "whistle"},
    {"Class Pass", "Pickup_MathPass", "class_pass"},
    {"Secret Formula", "Pickup_InvisibleItem", "secret_formula"},
    {"Grappling Hook", "Pickup_Hook", "grappling_hook"},
    {"Portal Poster", "Pickup_Portal", "portal_poster"},
    {"Faculty Nametag", "Pickup_Nametag", "nametag"},
    {"Dirty Chalk Eraser", "Pickup_Chalk", "chalk_eraser"},
    {"Divuro Hammer", "Pickup_Hammer", "hammer"},
    {"'Nana Peel", "Pickup_Banana", "banana_peel"},
}};
// Ties the last row to the enum's last item: counted from 0, the banana peel is 25. An item added
// after it must come with a new row and a new condition here.
static_assert(IdOf(Item::BananaPeel) == kItemCount - 1);

std::optional<Item> FindItem(std::string_view ItemInfo::*column, std::string_view value) {
    // If nothing matches, find returns the end, whose index equals kItemCount, and ItemFromId
    // turns that into none.
    return ItemFromId(static_cast<int>(std::ranges::find(kItems, value, column) - kItems.begin()));
}

}  // namespace

std::optional<Item> ItemFromId(int id) {
    if (id < 0 || id >= kItemCount) return std::nullopt;
    return static_cast<Item>(id);
}

std::optional<Item> ItemFromObjectName(std::string_view objectName) {
    return FindItem(&ItemInfo::objectName, objectName);
}

const ItemInfo& InfoOf(Item item) {
    return kItems.at(IdOf(item));
}

PictureRef PictureOf(Item item) {
    return PictureRef(format("items/{}", InfoOf(item).picture));
}

Item RandomItem() {
    // Starts at 1, so that Nothing, with id 0, is not drawn.
    return static_cast<Item>(Random::Rounded(1, kItemCount - 1));
}

Item Codec<Item>::Parse(std::string_view text, Object& /*origin*/) {
    const std::optional<int> id = ParseInt(text);
    // Text that is a number is tried only as an id: "5" and "quarter" both give the quarter, while
    // "99" fails without a search by name.
    const std::optional<Item> item = id ? ItemFromId(*id) : FindItem(&ItemInfo::picture, text);
    if (!item) throw Error(format("\"{}\" is no item", text));
    return *item;
}

std::string Codec<Item>::Print(Item item) {
    return std::to_string(IdOf(item));
}

}  // namespace zt
