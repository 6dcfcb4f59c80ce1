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

    bool operator==(const CoinChange&) const = default;
};

/// The changes of the balance on their way to the account, oldest first. The balance shown is the account's last one
/// plus what is still here.
class CoinJournal {
public:
    /// Empty for a text that is not a journal.
    static CoinJournal Read(std::string_view text);
    std::string Write() const;

    /// Joins the newest change while that has not been offered to the account, so that a game played offline for
    /// years keeps one.
    const CoinChange& Add(int change);
    const CoinChange& AddFirstBalance(int balance);

    const std::vector<CoinChange>& Changes() const { return changes; }
    bool IsEmpty() const { return changes.empty(); }
    /// What the account has still to add.
    int Unacknowledged() const;

    /// From now on `id` is sent as it stands.
    void Offer(std::string_view id);
    /// The account has applied `id` and holds `balance`: the change goes, and the result is the balance to show. None
    /// for an id no longer here, whose answer is stale.
    std::optional<int> Acknowledge(std::string_view id, int balance);
    /// The account refuses the change for good. Returns what it would have changed.
    int Drop(std::string_view id);

private:
    std::vector<CoinChange> changes;
};

}  // namespace zt
