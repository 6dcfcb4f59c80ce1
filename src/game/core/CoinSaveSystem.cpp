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

constexpr std::string_view kBalanceKey = "coins";
constexpr std::string_view kJournalKey = "CoinJournal";

/// Both go into the one preference file at once, and so survive or are lost together.
void Store(const CoinJournal& journal, int balance) {
    Settings::SetString(kJournalKey, journal.Write());
    Settings::SetInt(kBalanceKey, balance);
    Preferences::Save();
}

/// The balance that older versions kept is the device's first change: on a signed-in device the account's own, which
/// it takes only while it has none, and otherwise what the device earned and spent since the coins of a fresh install.
CoinJournal Journal() {
    if (Settings::HasKey(kJournalKey)) return CoinJournal::Read(Settings::GetString(kJournalKey, ""));
    CoinJournal journal;
    const int balance = Settings::GetInt(kBalanceKey, kFirstBalance);
    if (Settings::HasKey("AccountSession")) {
        if (Settings::HasKey(kBalanceKey)) journal.AddFirstBalance(balance);
    } else if (balance != kFirstBalance) {
        journal.Add(balance - kFirstBalance);
    }
    Store(journal, balance);
    return journal;
}

void Change(int change) {
    if (change == 0) return;
    CoinJournal journal = Journal();
    journal.Add(change);
    Store(journal, Settings::GetInt(kBalanceKey, kFirstBalance) + change);
}

}  // namespace

int Load() {
    try {
        RetireOldFolder();
    } catch (const std::exception& failure) {
        console::logException(failure);
        console::error("Skipping coin process");
    }
    Journal();
    return Settings::GetInt(kBalanceKey, kFirstBalance);
}

void Save(int coins, bool syncOnline) {
    if (!syncOnline) return Settings::SetInt(kBalanceKey, coins);
    Change(coins - Load());
    if (CanSync()) AccountManager::SendCoinChanges();
}

void SaveViaShop(int /*coins*/, int price, std::function<void()> onCompleted) {
    Load();
    Change(-price);
    if (CanSync()) return AccountManager::SendCoinChanges(std::move(onCompleted));
    if (onCompleted) onCompleted();
}

std::optional<CoinChange> NextChange() {
    const CoinJournal journal = Journal();
    if (journal.IsEmpty()) return std::nullopt;
    return journal.Changes().front();
}

bool HasUnsentChanges() {
    return !Journal().IsEmpty();
}

void Offer(const std::string& id) {
    CoinJournal journal = Journal();
    const auto found = std::ranges::find(journal.Changes(), id, &CoinChange::id);
    if (found == journal.Changes().end() || found->offered) return;
    journal.Offer(id);
    Store(journal, Settings::GetInt(kBalanceKey, kFirstBalance));
}

void Acknowledge(const std::string& id, int balance) {
    CoinJournal journal = Journal();
    if (const std::optional<int> shown = journal.Acknowledge(id, balance)) Store(journal, *shown);
}

void Drop(const std::string& id) {
    CoinJournal journal = Journal();
    const int change = journal.Drop(id);
    Store(journal, Settings::GetInt(kBalanceKey, kFirstBalance) - change);
}

bool TakeBalance(int balance) {
    if (HasUnsentChanges()) return false;
    Settings::SetInt(kBalanceKey, balance);
    return true;
}

}  // namespace zt::CoinSaveSystem
