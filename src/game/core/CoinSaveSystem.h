#pragma once

#include <functional>
#include <optional>

#include "game/core/CoinJournal.h"

/// The one coin balance. Each change of it is kept in a journal on the device, written before it is shown, until the
/// account has acknowledged it; the balance is then the account's plus what is still on its way. Without an account or
/// network the changes wait, and the balance is the device's own.
namespace zt::CoinSaveSystem {

/// The first call takes over the coin file of older versions, and the balance they kept as the first change.
int Load();
/// With `syncOnline`, a change of the balance to `coins`, sent to the account when signed in and online; without, only
/// the device's balance.
void Save(int coins, bool syncOnline);
/// A purchase of `price`, which the shop expects to leave `coins`. `onCompleted` runs once the backend has answered or
/// could not be reached, or at once when it is not asked.
void SaveViaShop(int coins, int price, std::function<void()> onCompleted);

// The account client's side.

/// The oldest change on its way to the account signed in, if any: its own, or one made while nobody was.
std::optional<CoinChange> NextChange();
bool HasUnsentChanges();
/// Stored before `id` is sent, which then stays as it is and belongs to the account signed in.
void Offer(const std::string& id);
/// The account has applied `id` and holds `balance`.
void Acknowledge(const std::string& id, int balance);
/// The account will never apply `id`; the device takes back what it changed.
void Drop(const std::string& id);
/// A balance read from the account. It is taken only while no change is on its way, which it could not hold yet.
bool TakeBalance(int balance);

}  // namespace zt::CoinSaveSystem
