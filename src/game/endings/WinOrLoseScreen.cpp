/*
 * Draws one prize from each of three lists and shows all three, but hands over only those that
 * were earned. Start does the whole reckoning in one pass, adding up the coins step by step and
 * saving them once at the end. MainMenu then only swaps the button for a loading text and leaves.
 */
#include "game/endings/WinOrLoseScreen.h"

#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/CoinSaveSystem.h"
#include "game/core/CollectedItems.h"
#include "game/core/Settings.h"
#include "game/session/Item.h"

namespace zt {
namespace {

const Registration<WinOrLoseScreen> registration{"WinOrLoseScreen"};

/// Coins for taking part, for winning, and for winning every round; the upper bounds are included.
constexpr int kTakingPart[] = {3, 9};
constexpr int kWinning[] = {10, 20};
constexpr int kSweeping[] = {100, 150};
/// More wins than this, in a series of three, is every round.
constexpr int kSweepFrom = 2;

int Coins(const int (&range)[2]) {
    // One is added because Random::Int leaves out its upper bound: {3, 9} gives 3 to 9.
    return Random::Int(range[0], range[1] + 1);
}

}  // namespace

void WinOrLoseScreen::Describe(Fields& fields) {
    using Self = WinOrLoseScreen;
    fields.Optional("win", &Self::win).Required("lowPrizeIndex", &Self::lowPrizeIndex);
    fields.Required("mediumPrizeIndex", &Self::mediumPrizeIndex).Required("highPrizeIndex", &Self::highPrizeIndex);
    fields.Required("itemPrizes", &Self::itemPrizes).Optional("items", &Self::items);
    fields.Required("starImages", &Self::starImages).Required("starLit", &Self::starLit);
    fields.Required("coinsText", &Self::coinsText).Required("progressText", &Self::progressText);
    fields.Required("Button", &Self::Button);
    fields.State("low", &Self::low).State("medium", &Self::medium).State("high", &Self::high);
    fields.Action("MainMenu", &Self::MainMenu);
}

void WinOrLoseScreen::Start() {
    // Unless the scene shows them otherwise, prizes look as they do in the school.
    for (int id = static_cast<int>(items.size()) + 1; id < kItemCount; ++id) items.push_back(PictureOf(Item(id)));
    // Each id is drawn once and kept, so the prize shown is also the one given.
    low = Random::Pick(lowPrizeIndex);
    medium = Random::Pick(mediumPrizeIndex);
    high = Random::Pick(highPrizeIndex);
    for (const auto& [prize, id] : {std::pair{0, low}, {1, medium}, {2, high}}) {
        // Ids start at 1, so id 1 takes items[0]. An id of 0 would make at() throw.
        itemPrizes.at(prize)->image = items.at(id - 1);
    }

    AddCollectedItem(low);
    int coins = Coins(kTakingPart);
    if (win) {
        starImages.at(0)->image = starLit;
        AddCollectedItem(medium);
        coins += Coins(kWinning);
    }
    // Tested apart from win: three wins pass, two do not, and a missing setting counts as none.
    if (Settings::GetInt("HAS_PWins", 0) > kSweepFrom) {
        starImages.at(1)->image = starLit;
        AddCollectedItem(high);
        coins += Coins(kSweeping);
    }
    // Taking part alone gives 3 to 9 coins, a win 13 to 29, and a win with every round 113 to 179.
    coinsText->text = format("+{} coins.", coins);
    CoinSaveSystem::Save(CoinSaveSystem::Load() + coins, true);
}

void WinOrLoseScreen::MainMenu() {
    // Hidden first, so that a second press cannot start another load.
    Button->SetActive(false);
    progressText->object.SetActive(true);
    progressText->text = "Loading";
    Scenes::LoadAsync("Starter");
}

}  // namespace zt
