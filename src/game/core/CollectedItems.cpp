#include "game/core/CollectedItems.h"

#include "engine/base/Strings.h"
#include "game/core/Settings.h"

namespace zt {

void AddCollectedItem(int itemId) {
    const int position = Settings::GetInt("ItemsCollected", 0);
    Settings::SetInt("ItemsCollected", position + 1);
    Settings::SetInt(format("ItemCollected{}", position), itemId);
}

}  // namespace zt
