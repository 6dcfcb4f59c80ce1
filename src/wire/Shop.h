#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

/// The shop's offers and the score tables, as the game and the server both read them.
namespace zt::wire {

constexpr int kItemKinds = 26;  ///< Item ids run from 0 to 25.

enum class OfferType : std::uint8_t { Item = 0, MysteryDoor = 1 };

/// One of the shopkeeper's offers.
struct Offer {
    int itemId = 0;
    std::string title;        ///< Empty: the item's own name.
    std::string description;  ///< Empty: the item's own description.
    OfferType type = OfferType::Item;
    int coins = 0;
    int sale = 0;  ///< Percent off.
};

/// None when a field is missing or out of its range: an item id outside 0 to 25, a type other than 0 and 1, a
/// negative cost, or a sale that is not 0 to 100 percent, which would pay the buyer.
std::optional<Offer> ReadOffer(const nlohmann::json& record);

/// The cost less the sale, rounded half to even.
int SalePrice(int cost, int sale);

/// A change of an account's balance, as a device sends it in "coins/set": the account applies each id once, so a
/// change sent again pays or spends nothing more, and answers its balance as plain decimal text.
namespace coin {
constexpr const char* kChange = "change";      ///< Whole coins, below 0 for a purchase.
constexpr const char* kChangeId = "changeId";  ///< Unique on every device of the account.
constexpr std::size_t kLongestId = 64;
}  // namespace coin

/// The tables scores are sent to; "endless_classic" is only read.
constexpr std::string_view kScoreTables[] = {"endless", "endless_classic", "camping", "maze", "barn"};
/// The one table where the lowest comes first.
constexpr std::string_view kLowestFirstTable = "maze";

}  // namespace zt::wire
