#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zt {

/// One change of the balance that the account has not acknowledged yet.
struct CoinChange {
    std::string id;  ///< Unique on every device, so that the account applies the change once however often it comes.
    int change = 0;
    /// The whole balance that an older version kept on a signed-in device, which the account takes only while it has
    /// recorded no change. It changes nothing on the device itself.
    std::optional<int> firstBalance;
    /// It may have reached the account, so it stays as it is.
    bool offered = false;
    /// The account that was signed in when it was made, and so pays for it. None for coins made while nobody was
    /// signed in, which join the next account that is, once they are offered to it.
    std::string account;

    bool operator==(const CoinChange&) const = default;
};

/// The changes of the balance on their way to the accounts, oldest first. The balance shown for an account is its last
/// one plus what is still here for it.
class CoinJournal {
public:
    /// Whether `change` is one that `account` pays for: its own, or one that belongs to nobody yet.
    static bool IsFor(const CoinChange& change, std::string_view account);

    /// Empty for a text that is not a journal.
    static CoinJournal Read(std::string_view text);
    std::string Write() const;

    /// Joins the newest change while that has not been offered to the account and is the same account's, so that a
    /// game played offline for years keeps one.
    const CoinChange& Add(int change, std::string_view account = {});
    const CoinChange& AddFirstBalance(int balance, std::string_view account = {});

    const std::vector<CoinChange>& Changes() const { return changes; }
    bool IsEmpty() const { return changes.empty(); }
    /// The oldest change that `account` is to be sent.
    const CoinChange* Next(std::string_view account) const;
    /// What `account` has still to add.
    int Unacknowledged(std::string_view account = {}) const;

    /// From now on `id` is sent as it stands, to `account` alone.
    void Offer(std::string_view id, std::string_view account = {});
    /// The account has applied `id` and holds `balance`: the change goes, and the result is the balance to show for
    /// `shownFor`. None for an id no longer here, whose answer is stale, and for another account's.
    std::optional<int> Acknowledge(std::string_view id, int balance, std::string_view shownFor = {});
    /// The account refuses the change for good. Returns what it would have changed.
    int Drop(std::string_view id);

private:
    std::vector<CoinChange> changes;
};

}  // namespace zt
