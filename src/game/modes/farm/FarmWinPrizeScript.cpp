/*
 * Settles the reward of a finished maze once, in Start, from the time at which the farm's clock
 * stopped. Prizes and coins build up in three steps: one for finishing, one for a quick run and
 * one for a new best time. The old best must be read before it is overwritten, and the coins are
 * saved once, after every step has added its share.
 */
#include "game/modes/farm/FarmWinPrizeScript.h"

#include "engine/base/Random.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/CoinSaveSystem.h"
#include "game/core/Settings.h"
#include "game/modes/camp/TripScreens.h"
#include "game/modes/farm/FarmMaze.h"
#include "game/online/AccountManager.h"
#include "game/session/controller/CheatScript.h"

namespace zt {
namespace {

const Registration<FarmWinPrizeScript> registration{"FarmWinPrizeScript"};

}  // namespace

void FarmWinPrizeScript::Describe(Fields& fields) {
    using Self = FarmWinPrizeScript;
    fields.Required("lowPrizeIndex", &Self::lowPrizeIndex).Required("mediumPrizeIndex", &Self::mediumPrizeIndex);
    fields.Required("highPrizeIndex", &Self::highPrizeIndex).Required("itemPrizes", &Self::itemPrizes);
    fields.Required("starLit", &Self::starLit).Required("exitText", &Self::exitText);
    fields.Required("timeText", &Self::timeText).Required("bestText", &Self::bestText);
    fields.Required("coinsText", &Self::coinsText)
        .Required("farm", &Self::farm)
        .Required("generator", &Self::generator);
    fields.Optional("highTime", &Self::highTime);
    fields.State("low", &Self::low).State("medium", &Self::medium).State("high", &Self::high);
}

void FarmWinPrizeScript::Start() {
    low = Random::Pick(lowPrizeIndex);
    medium = Random::Pick(mediumPrizeIndex);
    high = Random::Pick(highPrizeIndex);
    for (const Ref<Object>& star : starLit) star->SetActive(false);
    for (const Ref<Image>& picture : itemPrizes) picture->object.SetActive(false);

    const float time = farm->timeInFarm;
    TripScreens::PayPrize(low, *itemPrizes.at(0));
    // The upper bound is left out, so this gives 3 to 9. A quick run adds 10 to 20 and a best time
    // 100 to 150, at most 179 together.
    int coins = Random::Int(3, 10);
    if (time < highTime) {
        starLit.at(0)->SetActive(true);
        TripScreens::PayPrize(medium, *itemPrizes.at(1));
        coins += Random::Int(10, 21);
    }
    const float best = Settings::GetFloat("FarmBestTime", 0);
    // Zero means that no time is kept yet, so a first run counts as a best. An equal time does
    // not.
    if (best > time || best == 0) {
        starLit.at(1)->SetActive(true);
        // A cheated run still lights the star, but gets neither the record nor its prize and
        // coins.
        if (!CheatScript::cheated) {
            Settings::SetFloat("FarmBestTime", time);
            TripScreens::PayPrize(high, *itemPrizes.at(2));
            coins += Random::Int(100, 151);
        }
    }
    // Not tied to the record: a slower run is submitted too.
    if (!CheatScript::cheated && Settings::HasKey("Account")) Submit(time);

    timeText->text = std::to_string(RoundToInt(time));
    // Read again rather than taken from `best`, so that a record just set is the one shown.
    bestText->text = std::to_string(RoundToInt(Settings::GetFloat("FarmBestTime", 0)));
    coinsText->text = format("+{} coins.", coins);
    CoinSaveSystem::Save(CoinSaveSystem::Load() + coins, true);
}

void FarmWinPrizeScript::Submit(float time) const {
    if (AccountManager::hasInstance()) return AccountManager::SubmitFarmScore(time, generator->MazeID);
    // With no account manager present the result is handed over as text, time and maze number
    // together.
    AccountManager::ReportUnsentScores(format("BEST={}\nMAZE ID={}", time, generator->MazeID));
}

void FarmWinPrizeScript::Update() {
    TripScreens::EveryFrame(*exitText);
}

}  // namespace zt
