#include "server/ServerLog.h"
#include "server/backend/Site.h"
#include "wire/Shop.h"

namespace zt::server {
namespace {

/// What the shopkeeper offers while his operator has set nothing else.
const Json kDefaultOffers = R"([
    {"itemId": 1, "title": "", "description": "", "type": 0, "coins": 150, "sale": 25},
    {"itemId": 13, "title": "", "description": "", "type": 0, "coins": 900, "sale": 0},
    {"itemId": 16, "title": "", "description": "", "type": 0, "coins": 400, "sale": 10},
    {"itemId": 0, "title": "Mystery Door", "description": "Nobody knows where it leads. Zizive says he does.",
     "type": 1, "coins": 75, "sale": 50}
])"_json;

/// Keeps the offers a shop can show: a bad one in the operator's file is left out, and said so in the log.
Json Readable(const Json& offers) {
    Json kept = Json::array();
    for (const Json& offer : offers.is_array() ? offers : Json::array()) {
        if (wire::ReadOffer(offer)) {
            kept.push_back(offer);
        } else {
            LogError("offers.json: leaving out the offer " + offer.dump());
        }
    }
    return kept;
}

}  // namespace

void AddShopRoutes(Site& site, const Path& dataFolder) {
    // Read on each request, so that the operator's change shows at the next opening of the shop.
    site.Function(Site::Method::Get, "ZiziveStoreItems", [file = dataFolder / "offers.json"](Exchange& exchange) {
        const std::optional<std::string> own = ReadFile(file);
        const Json offers = own ? Json::parse(*own, nullptr, false) : kDefaultOffers;
        exchange.Reply(
            {{"success", true}, {"items", Readable(offers.is_object() ? offers.value("items", Json()) : offers)}});
    });
}

}  // namespace zt::server
