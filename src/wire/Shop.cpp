/*
 * Turns a JSON record into a checked offer and works out sale prices. `ReadOffer` reads each field
 * through a helper that yields nothing for a bad value, and one such field refuses the whole
 * offer.
 */
#include "wire/Shop.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace zt::wire {
namespace {

constexpr int kWholePercent = 100;

std::optional<int> Whole(const nlohmann::json& record, const char* field, int lowest, int highest) {
    if (!record.contains(field) || !record[field].is_number_integer()) return std::nullopt;
    // Compared in 64 bits before narrowing, since 4294967296 cut to an `int` would pass as 0.
    const auto value = record[field].get<std::int64_t>();
    if (value < lowest || value > highest) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<std::string> Text(const nlohmann::json& record, const char* field) {
    // A missing text is allowed and reads as empty; one of another type, even null, refuses the
    // offer.
    if (!record.contains(field)) return "";
    if (!record[field].is_string()) return std::nullopt;
    return record[field].get<std::string>();
}

}  // namespace

std::optional<Offer> ReadOffer(const nlohmann::json& record) {
    if (!record.is_object()) return std::nullopt;
    const auto itemId = Whole(record, "itemId", 0, kItemKinds - 1);
    const auto type = Whole(record, "type", 0, 1);
    const auto coins = Whole(record, "coins", 0, std::numeric_limits<int>::max());
    const auto sale = Whole(record, "sale", 0, kWholePercent);
    const auto title = Text(record, "title");
    const auto description = Text(record, "description");
    if (!itemId || !type || !coins || !sale || !title || !description) return std::nullopt;
    return Offer{*itemId, *title, *description, static_cast<OfferType>(*type), *coins, *sale};
}

int SalePrice(int cost, int sale) {
    // Returns the exact cost, which a float cannot hold for every value above 16777216.
    if (sale < 1) return cost;
    // Single precision, as the prices were always worked out.
    const float price = static_cast<float>(kWholePercent - sale) / kWholePercent * static_cast<float>(cost);
    // At 50 percent off, 5 gives 2.5 and becomes 2, while 7 gives 3.5 and becomes 4.
    return static_cast<int>(std::nearbyint(price));
}

}  // namespace zt::wire
