/*
 * Settles a camping trip as soon as the prize screen starts. It draws one prize for each of three
 * tiers, pays those the fire's score has earned, submits the score and adds the coins to the saved
 * total in one go. The old record has to be compared before it is overwritten, and the texts are
 * filled in last so that they show the new one.
 */
#include "game/modes/camp/CampingPrizeScript.h"

#include "engine/base/Random.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/CoinSaveSystem.h"
#include "game/core/Settings.h"
#include "game/modes/camp/FireScript.h"
#include "game/modes/camp/TripScreens.h"
#include "game/online/AccountManager.h"
#include "game/session/controller/CheatScript.h"

namespace zt {
namespace {

const Registration<CampingPrizeScript> registration{"CampingPrizeScript"};

constexpr float kStarScore = 10000;

}  // namespace

void CampingPrizeScript::Describe(Fields& fields) {
    using Self = CampingPrizeScript;
    fields.Required("lowPrizeIndex", &Self::lowPrizeIndex).Required("mediumPrizeIndex", &Self::mediumPrizeIndex);
    fields.Required("highPrizeIndex", &Self::highPrizeIndex).Required("itemPrizes", &Self::itemPrizes);
    fields.Required("starLit", &Self::starLit).Required("exitText", &Self::exitText);
    fields.Required("timeText", &Self::timeText).Required("bestText", &Self::bestText);
    fields.Required("coinsText", &Self::coinsText).Required("fire", &Self::fire);
    fields.State("low", &Self::low).State("medium", &Self::medium).State("high", &Self::high);
}

int CampingPrizeScript::DrawPrize(const std::vector<int>& ids) {
    if (ids.size() == 1) return ids.front();
    return ids.at(Random::Int(0, static_cast<int>(ids.size()) - 1));
}

void CampingPrizeScript::Start() {
    low = DrawPrize(lowPrizeIndex);
    medium = DrawPrize(mediumPrizeIndex);
    high = DrawPrize(highPrizeIndex);
    for (const Ref<Object>& star : starLit) star->SetActive(false);
    for (const Ref<Image>& picture : itemPrizes) picture->object.SetActive(false);

    // The low prize and the first coins go to everyone, whatever the score.
    TripScreens::PayPrize(low, *itemPrizes.at(0));
    int coins = Random::Int(3, 10);
    if (fire->score > kStarScore) {
        starLit.at(0)->SetActive(true);
        TripScreens::PayPrize(medium, *itemPrizes.at(1));
        coins += Random::Int(10, 21);
    }
    // The star above is judged on the exact score, the record on the rounded one: 9999.6 earns no
    // star, yet counts and shows as 10000.
    const int score = RoundToInt(fire->score);
    // Only a higher score is a record, an equal one is not. With nothing saved yet, any score from
    // 1 up is one.
    if (Settings::GetInt("HighCampScore", 0) < score) {
        starLit.at(1)->SetActive(true);
        // After cheating the star still lights, but the record, its prize and its coins are
        // withheld.
        if (!CheatScript::cheated) {
            Settings::SetInt("HighCampScore", score);
            TripScreens::PayPrize(high, *itemPrizes.at(2));
            coins += Random::Int(100, 151);
        }
    }
    if (!CheatScript::cheated && Settings::HasKey("Account")) Submit(score);

    timeText->text = std::to_string(score);
    bestText->text = std::to_string(Settings::GetInt("HighCampScore", 0));
    coinsText->text = format("+{} coins.", coins);
    CoinSaveSystem::Save(CoinSaveSystem::Load() + coins, true);
}

// Without an account manager the score and the fire's remaining time are passed on as text to be
// reported as unsent.
void CampingPrizeScript::Submit(int score) const {
    if (AccountManager::hasInstance()) return AccountManager::SubmitCampingScore(score, fire->timer);
    AccountManager::ReportUnsentScores(format("HIGH={}\nTIME REMAIN={}", score, fire->timer));
}

void CampingPrizeScript::Update() {
    TripScreens::EveryFrame(*exitText);
}

}  // namespace zt
