/*
 * Keeps the list in the settings as a count and one numbered key per position. Removing an item
 * deletes its key but leaves the count alone, so the gap reads as 0 until compaction moves the
 * later ids down.
 */
#include "game/core/CollectedItems.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "game/core/Settings.h"

namespace zt {
namespace {

constexpr std::string_view kCountKey = "ItemsCollected";
/// Far more than anyone can win; a damaged count must not hang the game.
constexpr int kLongestList = 100'000;

int Count() {
    return std::clamp(Settings::GetInt(kCountKey, 0), 0, kLongestList);
}

std::string KeyOf(int position) {
    return format("ItemCollected{}", position);
}

}  // namespace

void AddCollectedItem(int itemId) {
    const int position = Count();
    Settings::SetInt(kCountKey, position + 1);
    Settings::SetInt(KeyOf(position), itemId);
}

void RemoveItemCollected(int itemId) {
    for (int position = 0; position < Count(); ++position) {
        if (Settings::GetInt(KeyOf(position), 0) == itemId) return Settings::DeleteKey(KeyOf(position));
    }
}

std::vector<int> CompactCollectedItems(int lastItemId) {
    std::vector<int> ids;
    const int count = Count();
    for (int position = 0; position < count; ++position) {
        const int id = Settings::GetInt(KeyOf(position), 0);
        if (id >= 1 && id <= lastItemId) ids.push_back(id);
    }
    const int kept = static_cast<int>(ids.size());
    // Without holes nothing is written.
    if (kept == count) return ids;

    // The ids are already in memory, so overwriting in place loses none. With 4, a hole and 9,
    // positions 0 and 1 become 4 and 9, the key of position 2 is deleted, and the count drops from
    // 3 to 2.
    for (int position = 0; position < count; ++position) {
        position < kept ? Settings::SetInt(KeyOf(position), ids.at(position)) : Settings::DeleteKey(KeyOf(position));
    }
    Settings::SetInt(kCountKey, kept);
    return ids;
}

}  // namespace zt
