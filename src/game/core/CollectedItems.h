#pragma once

#include <vector>

/// The stored list of prizes that the player may bring into a run, by item id.
namespace zt {

void AddCollectedItem(int itemId);
/// Leaves a hole in place of the first entry of that id, if there is one.
void RemoveItemCollected(int itemId);
/// Closes the holes, and returns the list. An id outside 1 to `lastItemId` counts as a hole.
std::vector<int> CompactCollectedItems(int lastItemId);

}  // namespace zt
