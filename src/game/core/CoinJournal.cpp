/*
 * Holds the pending changes in one vector, oldest at the front, and converts it to and from JSON
 * text. New coins enter at the back, either merged into the last entry or as an entry with a fresh
 * id. An entry is frozen once it is offered, and erased when it is acknowledged or dropped.
 * Nothing here touches storage, so a caller that alters the journal has to write it back itself.
 */
#include "game/core/CoinJournal.h"

#include <random>

#include <nlohmann/json.hpp>

#include "engine/base/Strings.h"

namespace zt {
namespace {

bool SameAccount(std::string_view one, std::string_view other) {
    return ToLower(one) == ToLower(other);
}

// Four random draws, each padded to eight hex digits, give an id of 32 characters.
std::string NewId() {
    std::random_device entropy;
    return format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

}  // namespace

bool CoinJournal::IsFor(const CoinChange& change, std::string_view account) {
    return change.account.empty() || SameAccount(change.account, account);
}

// The parser is told not to throw: broken text yields a value that is not an object, and so an
// empty journal. An entry without a string id is skipped, since it could never be acknowledged;
// other fields that are missing or of the wrong type fall back to their defaults.
CoinJournal CoinJournal::Read(std::string_view text) {
    CoinJournal journal;
    const nlohmann::json stored = nlohmann::json::parse(text, nullptr, false);
    if (!stored.is_object() || !stored.value("changes", nlohmann::json()).is_array()) return journal;
    const auto whole = [](const nlohmann::json& entry, const char* field) -> std::optional<int> {
        const nlohmann::json value = entry.value(field, nlohmann::json());
        if (!value.is_number_integer()) return std::nullopt;
        return value.get<int>();
    };
    for (const nlohmann::json& each : stored["changes"]) {
        if (!each.is_object() || !each.value("id", nlohmann::json()).is_string()) continue;
        const nlohmann::json account = each.value("account", nlohmann::json());
        journal.changes.push_back({each["id"], whole(each, "change").value_or(0), whole(each, "firstBalance"),
                                   each.value("offered", nlohmann::json()) == true,
                                   account.is_string() ? account.get<std::string>() : ""});
    }
    return journal;
}

std::string CoinJournal::Write() const {
    nlohmann::json written = {{"changes", nlohmann::json::array()}};
    for (const CoinChange& each : changes) {
        nlohmann::json& entry =
            written["changes"].emplace_back(nlohmann::json{{"id", each.id}, {"change", each.change}});
        if (each.firstBalance) entry["firstBalance"] = *each.firstBalance;
        if (each.offered) entry["offered"] = true;
        if (!each.account.empty()) entry["account"] = each.account;
    }
    return written.dump();
}

const CoinChange& CoinJournal::Add(int change, std::string_view account) {
    // An offered entry must not grow, because its id may already have been applied with the old
    // amount. Accounts are compared directly instead of through IsFor, so coins made while signed
    // out never merge into an account's entry. For example, adding 5 and then -2 for one account
    // leaves a single entry of 3; had the 5 been offered in between, there would be two.
    if (!changes.empty() && !changes.back().offered && !changes.back().firstBalance &&
        SameAccount(changes.back().account, account)) {
        changes.back().change += change;
        return changes.back();
    }
    return changes.emplace_back(CoinChange{NewId(), change, std::nullopt, false, std::string(account)});
}

const CoinChange& CoinJournal::AddFirstBalance(int balance, std::string_view account) {
    return changes.emplace_back(CoinChange{NewId(), 0, balance, false, std::string(account)});
}

// The pointer leads into the vector, so it holds only until the journal next changes.
const CoinChange* CoinJournal::Next(std::string_view account) const {
    const auto found = std::ranges::find_if(changes, [&](const CoinChange& each) { return IsFor(each, account); });
    return found == changes.end() ? nullptr : &*found;
}

void CoinJournal::Offer(std::string_view id, std::string_view account) {
    const auto found = std::ranges::find(changes, id, &CoinChange::id);
    if (found == changes.end()) return;
    found->offered = true;
    // Once it may have reached an account, no other may apply it too.
    if (found->account.empty()) found->account = account;
}

int CoinJournal::Unacknowledged(std::string_view account) const {
    int sum = 0;
    for (const CoinChange& each : changes) {
        // With +5 for nobody and +7 for "ann", the sum is 12 for "ann" but 5 for an empty account.
        if (IsFor(each, account)) sum += each.change;
    }
    return sum;
}

std::optional<int> CoinJournal::Acknowledge(std::string_view id, int balance, std::string_view shownFor) {
    const auto found = std::ranges::find(changes, id, &CoinChange::id);
    if (found == changes.end()) return std::nullopt;
    // Decided before the erase, which invalidates `found`. The sum below is taken after it, so
    // that the acknowledged change is not counted twice: with +10 and -3 pending, acknowledging
    // the +10 at a balance of 110 shows 107.
    const bool shown = IsFor(*found, shownFor);
    changes.erase(found);
    if (!shown) return std::nullopt;
    return balance + Unacknowledged(shownFor);
}

int CoinJournal::Drop(std::string_view id) {
    const auto found = std::ranges::find(changes, id, &CoinChange::id);
    if (found == changes.end()) return 0;
    const int change = found->change;
    changes.erase(found);
    return change;
}

}  // namespace zt
