#include "game/core/CoinSaveSystem.h"

#include "engine/app/Application.h"
#include "engine/base/Strings.h"
#include "engine/storage/Nrbf.h"
#include "engine/storage/Preferences.h"
#include "game/core/ApplicationConfigure.h"
#include "game/core/Settings.h"
#include "game/core/console.h"
#include "game/online/AccountManager.h"

namespace zt::CoinSaveSystem {
namespace {

constexpr int kFirstBalance = 500;
/// Set before the old file is deleted, since that may fail.
constexpr std::string_view kImportedKey = "CoinDataImported";

/// False while the file must stay: until the preferences reach the disk, it is all there is of the coins.
bool ImportOldFile(const Path& file) {
    if (!Settings::GetBool(kImportedKey, false)) {
        const Nrbf::Record record = Nrbf::Read(ReadFile(file).value_or(""));
        if (record.className != "CoinData") throw Error("The file holds no coins.");
        Settings::SetInt("coins", record.Require<int>("coins"));
        Settings::SetBool(kImportedKey, true);
        Preferences::Save();
    }
    if (!Preferences::WriteFailure().empty()) return false;
    std::filesystem::remove(file);
    console::warn(format("{} is obsolete, and was moved into the preference store.", file.string()));
    return true;
}

void RetireOldFolder() {
    const Path folder = Application::DataFolder() / "Data";
    if (!std::filesystem::is_directory(folder)) return;
    if (const Path file = folder / "CoinData.bin"; std::filesystem::exists(file) && !ImportOldFile(file)) return;
    console::log(format("Data folder | {} | is obsolete, deleting", folder.string()));
    std::filesystem::remove(folder);
}

bool CanSync() {
    return !ApplicationConfigure::IsOffline() && Settings::HasKey("AccountSession");
}

}  // namespace

int Load() {
    try {
        RetireOldFolder();
    } catch (const std::exception& failure) {
        console::logException(failure);
        console::error("Skipping coin process");
    }
    return Settings::GetInt("coins", kFirstBalance);
}

void Save(int coins, bool syncOnline) {
    Settings::SetInt("coins", coins);
    if (syncOnline && CanSync()) AccountManager::SetCoins(coins);
}

void SaveViaShop(int coins, int price, std::function<void()> onCompleted) {
    Save(coins, false);
    if (CanSync()) return AccountManager::SpendCoins(coins, price, std::move(onCompleted));
    if (onCompleted) onCompleted();
}

}  // namespace zt::CoinSaveSystem
