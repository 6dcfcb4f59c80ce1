#include "game/core/CoinJournal.h"

#include <random>

#include <nlohmann/json.hpp>

#include "engine/base/Strings.h"

namespace zt {
namespace {

std::string NewId() {
    std::random_device entropy;
    return format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

}  // namespace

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
        journal.changes.push_back({each["id"], whole(each, "change").value_or(0), whole(each, "firstBalance"),
                                   each.value("offered", nlohmann::json()) == true});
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
    }
    return written.dump();
}

const CoinChange& CoinJournal::Add(int change) {
    if (!changes.empty() && !changes.back().offered && !changes.back().firstBalance) {
        changes.back().change += change;
        return changes.back();
    }
    return changes.emplace_back(CoinChange{NewId(), change, std::nullopt, false});
}

const CoinChange& CoinJournal::AddFirstBalance(int balance) {
    return changes.emplace_back(CoinChange{NewId(), 0, balance, false});
}

void CoinJournal::Offer(std::string_view id) {
    const auto found = std::ranges::find(changes, id, &CoinChange::id);
    if (found != changes.end()) found->offered = true;
}

int CoinJournal::Unacknowledged() const {
    int sum = 0;
    for (const CoinChange& each : changes) sum += each.change;
    return sum;
}

std::optional<int> CoinJournal::Acknowledge(std::string_view id, int balance) {
    if (std::erase_if(changes, [&](const CoinChange& each) { return each.id == id; }) == 0) return std::nullopt;
    return balance + Unacknowledged();
}

int CoinJournal::Drop(std::string_view id) {
    const auto found = std::ranges::find(changes, id, &CoinChange::id);
    if (found == changes.end()) return 0;
    const int change = found->change;
    changes.erase(found);
    return change;
}

}  // namespace zt
