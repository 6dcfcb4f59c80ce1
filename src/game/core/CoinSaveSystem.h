#pragma once

#include <functional>

/// The one coin balance. It reaches the backend only when online and signed in.
namespace zt::CoinSaveSystem {

/// The first call takes over the coin file of older versions.
int Load();
void Save(int coins, bool syncOnline);
/// A purchase of `price` that leaves `coins`. `onCompleted` runs once the backend has answered or could not be
/// reached, or at once when it is not asked.
void SaveViaShop(int coins, int price, std::function<void()> onCompleted);

}  // namespace zt::CoinSaveSystem
