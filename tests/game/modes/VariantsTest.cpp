/*
 * Loads the school scene once in the default mode and once as Stealthy, and compares the pickups
 * of both loads with the names that ModeDetector looks up. The first load gives the stock that the
 * second is measured against, so the mode is set only between them.
 */
#include <map>

#include "game/core/Settings.h"
#include "game/items/PickupScript.h"
#include "game/modes/ModeDetector.h"
#include "support/Game.h"

namespace zt {
namespace {

class Variants : public Game, public testing::WithParamInterface<const char*> {
protected:
    /// The shown pickups by name.
    static std::map<std::string, int> CountPickups() {
        std::map<std::string, int> counts;
        for (const Ref<PickupScript>& pickup : FindAll<PickupScript>()) ++counts[pickup->object.Name()];
        return counts;
    }

    /// How often the variants look up each name.
    static std::map<std::string, int> CountNamesLookedUp() {
        std::map<std::string, int> counts;
        for (const std::string_view name : ModeDetector::NamesLookedUp()) ++counts[std::string(name)];
        return counts;
    }
};

TEST_P(Variants, FindAllTheyLookUpAndTheStealthyRunExchangesIt) {
    Load(GetParam());
    std::map<std::string, int> before = CountPickups();
    for (const auto& [name, count] : CountNamesLookedUp()) {
        if (name.starts_with("Pickup_")) {
            // A name that no pickup bears is entered here with 0, so it fails against a count of
            // 1.
            EXPECT_GE(before[name], count) << name;
        } else {
            EXPECT_TRUE(FindObject(name, Inactive::Include)) << name;
        }
    }

    Settings::SetString("ModeType", "Stealthy");
    Load(GetParam());
    std::map<std::string, int> after = CountPickups();
    for (const auto& [name, count] : CountNamesLookedUp()) {
        if (!name.starts_with("Pickup_")) continue;
        // Each lookup takes one pickup away: of 3 with a name looked up twice, 1 is left.
        EXPECT_EQ(after[name], std::max(before[name] - count, 0)) << name;
    }
    // The lookups above leave entries of 0 in the map, hence the test of the count.
    for (const auto& [name, count] : after) EXPECT_FALSE(count > 0 && name.starts_with("Pickup_HammerDivuro")) << name;
}

INSTANTIATE_TEST_SUITE_P(Both, Variants, testing::Values("School", "School_2"),
                         [](const auto& school) { return std::string(school.param); });

}  // namespace
}  // namespace zt
