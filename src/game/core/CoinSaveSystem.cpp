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
/// The account whose changes the balance shown holds.
constexpr std::string_view kShownForKey = "CoinsShownFor";

/// None while nobody is signed in.
std::string SignedIn() {
    return Settings::HasKey("AccountSession") ? Settings::GetString("Account", "") : "";
}

/// Signed out, the device goes on showing the last account's balance.
std::string ShownFor() {
    const std::string account = SignedIn();
    return account.empty() ? Settings::GetString(kShownForKey, "") : account;
}

int Balance() {
    return Settings::GetInt(kBalanceKey, kFirstBalance);
}

/// Both go into the one preference file at once, and so survive or are lost together.
void Store(const CoinJournal& journal, int balance) {
    Settings::SetString(kJournalKey, journal.Write());
    Settings::SetInt(kBalanceKey, balance);
    Preferences::Save();
}

/// When another account signs in, the balance shown gives back what the last one has still to be sent, and takes what
/// this one has.
void ShowForSignedIn(const CoinJournal& journal) {
    const std::string account = SignedIn();
    if (account.empty()) return;
    const std::string shownFor = Settings::GetString(kShownForKey, account);
    if (ToLower(shownFor) == ToLower(account) && Settings::HasKey(kShownForKey)) return;
    Settings::SetString(kShownForKey, account);
    Store(journal, Balance() - journal.Unacknowledged(shownFor) + journal.Unacknowledged(account));
}

/// The balance that older versions kept is the device's first change: on a signed-in device the account's own, which
/// it takes only while it has none, and otherwise what the device earned and spent since the coins of a fresh install.
CoinJournal Journal() {
    if (Settings::HasKey(kJournalKey)) {
        CoinJournal journal = CoinJournal::Read(Settings::GetString(kJournalKey, ""));
        ShowForSignedIn(journal);
        return journal;
    }
    CoinJournal journal;
    const int balance = Balance();
    if (Settings::HasKey("AccountSession")) {
        if (Settings::HasKey(kBalanceKey)) journal.AddFirstBalance(balance, SignedIn());
    } else if (balance != kFirstBalance) {
        journal.Add(balance - kFirstBalance);
    }
    Settings::SetString(kShownForKey, SignedIn());
    Store(journal, balance);
    return journal;
}

void Change(int change) {
    if (change == 0) return;
    CoinJournal journal = Journal();
    journal.Add(change, SignedIn());
    Store(journal, Balance() + change);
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
    const CoinChange* next = journal.Next(SignedIn());
    if (!next) return std::nullopt;
    return *next;
}

bool HasUnsentChanges() {
    return Journal().Next(SignedIn()) != nullptr;
}

void Offer(const std::string& id) {
    CoinJournal journal = Journal();
    const auto found = std::ranges::find(journal.Changes(), id, &CoinChange::id);
    if (found == journal.Changes().end() || found->offered) return;
    journal.Offer(id, SignedIn());
    Store(journal, Balance());
}

void Acknowledge(const std::string& id, int balance) {
    CoinJournal journal = Journal();
    const std::optional<int> shown = journal.Acknowledge(id, balance, ShownFor());
    Store(journal, shown.value_or(Balance()));
}

void Drop(const std::string& id) {
    CoinJournal journal = Journal();
    const auto found = std::ranges::find(journal.Changes(), id, &CoinChange::id);
    if (found == journal.Changes().end()) return;
    const bool shown = CoinJournal::IsFor(*found, ShownFor());
    const int change = journal.Drop(id);
    Store(journal, Balance() - (shown ? change : 0));
}

bool TakeBalance(int balance) {
    if (HasUnsentChanges()) return false;
    Settings::SetInt(kBalanceKey, balance);
    return true;
}

}  // namespace zt::CoinSaveSystem
