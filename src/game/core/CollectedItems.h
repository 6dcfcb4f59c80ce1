#pragma once

namespace zt {

/// Appends a prize to the stored list of those that the player may bring into a run.
void AddCollectedItem(int itemId);

}  // namespace zt
