/*
 * Pays coins once when the scene starts, writes the amount into the award text, and loads the
 * Starter scene as soon as the speech is no longer playing.
 */
#include "game/modes/ChallengeAwards.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "game/core/CoinSaveSystem.h"
#include "game/session/RunRules.h"

namespace zt {
namespace {

const Registration<ChallengeAwards> registration{"ChallengeAwards"};

struct Award {
    std::string_view variant;
    float least, most;
};

constexpr auto kAwards = std::to_array<Award>({{"Stealthy", 400, 800}, {"Grapple", 200, 400}, {"Speedy", 1200, 1500}});
constexpr float kQuickRunSeconds = 300;

// For the Stealthy variant, a draw of 500 pays 500 when more than 300 seconds have passed, but 750
// to 1000 within them. The cast drops the fraction, and a variant outside the table pays 0.
int DrawCoins() {
    const auto* award = std::ranges::find_if(kAwards, IsVariant, &Award::variant);
    if (award == kAwards.end()) return 0;
    const float bonus = Time::SinceSceneLoad() <= kQuickRunSeconds ? Random::Float(1.5f, 2) : 1;
    return static_cast<int>(Random::Float(award->least, award->most) * bonus);
}

}  // namespace

void ChallengeAwards::Describe(Fields& fields) {
    fields.Required("source", &ChallengeAwards::source).Required("Text", &ChallengeAwards::awardText);
}

void ChallengeAwards::Start() {
    TakeOverWholly(kIndoorStart);
    HideTouchControls();
    const int coins = DrawCoins();
    CoinSaveSystem::Save(CoinSaveSystem::Load() + coins, true);
    // The text must still hold "+32" for the amount to appear.
    awardText->text = Replace(awardText->text, "+32", format("+{}", coins));
}

void ChallengeAwards::Update() {
    if (!source->IsPlaying()) Scenes::Load("Starter");
}

}  // namespace zt
