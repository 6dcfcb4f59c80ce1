/*
 * Records earned achievements, pays coins for them and shows a card for each, one after another.
 * Earn stores a flag in the settings, reports the trophy to Game Jolt, pays by rarity and hands a
 * card to Celebrate. A single routine then empties the queue, respecting any hold. When Game Jolt
 * sends its list of trophies, TakeTrophies makes the local flags match it, without paying. The
 * static methods work through Instance, which Awake has to set first.
 */
#include "game/core/AchievementManager.h"

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Xml.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/CoinSaveSystem.h"
#include "game/core/CollectedItems.h"
#include "game/core/InputManager.h"
#include "game/core/Settings.h"
#include "game/core/console.h"
#include "game/online/GameJoltManager.h"

namespace zt {
namespace {

const Registration<AchievementManager> registration{"AchievementManager"};

using Achievement = AchievementManager::Achievement;
using Rarity = AchievementManager::AchievementType;

struct Grade {
    Color color;
    int coins;
};

/// By rarity, from `Common` on.
constexpr auto kGrades = std::to_array<Grade>(
    {{kGrey, 50}, {{0.9098f, 0.9098f, 0.9098f}, 100}, {{0, 1, 1}, 200}, {{1, 0, 1}, 350}, {kYellow, 500}});
constexpr int kLegendaryPrizeItem = 12;
/// How long a card stays, as long as its animation; a card earned meanwhile waits for it.
constexpr float kCardSeconds = 5.9f;

/// Null for no rarity.
const Grade* GradeOf(Rarity rarity) {
    // Value 1 reads the first grade, worth 50 coins. Value 0 wraps round to the largest size_t, so
    // the one comparison rejects it along with values that are too high.
    const size_t index = static_cast<size_t>(rarity) - 1;
    return index < kGrades.size() ? &kGrades[index] : nullptr;
}

std::vector<Achievement> LoadTable() {
    // One slot for each id, so rows may come in any order. An id without a row keeps an empty
    // entry, and a repeated id keeps its last row. Ids serve as indices here and in TakeTrophies,
    // so they must count up from zero without gaps.
    std::vector<Achievement> table(EnumNames(Achievements{}).size());
    for (const XmlElement& row : XmlElement::Load("text/achievements.xml").children) {
        row.Allow({"id", "name", "image", "description", "rarity", "secret", "trophy"});
        row.where.Blame([&] {
            table.at(static_cast<size_t>(Codec<Achievements>::Parse(row.Require("id")))) = {
                .name = row.Require("name"),
                .image = PictureRef(row.Require("image")),
                .description = row.Require("description"),
                .RareType = Codec<Rarity>::Parse(row.Require("rarity")),
                .Secret = Codec<bool>::Parse(row.ValueOr("secret", "0")),
                .TrophyId = row.Require("trophy"),
            };
        });
    }
    return table;
}

Achievement& EntryOf(Achievements id) {
    // Needs Instance and a loaded table, so the public methods test Instance before they come
    // here.
    return AchievementManager::Instance->achievements.at(static_cast<size_t>(id));
}

std::string KeyOf(Achievements id) {
    // The key comes from the displayed name: "Who? Me!" would give Achieve_WhoMe. Renaming an
    // achievement therefore loses its earned flag, and two names that differ only in these marks
    // would share one.
    std::string stem = EntryOf(id).name;
    std::erase_if(stem, [](char letter) { return letter == ' ' || letter == '?' || letter == '.' || letter == '!'; });
    return "Achieve_" + stem;
}

/// Gives the coins that it paid.
int PayFor(Rarity rarity) {
    const Grade* grade = GradeOf(rarity);
    // An unknown rarity is logged and pays nothing, but the card is still shown with 0 coins.
    if (!grade) {
        console::error("Unknown type of achievement?");
        return 0;
    }
    AchievementManager::AddCoins(grade->coins);
    if (rarity == Rarity::Legendary) AddCollectedItem(kLegendaryPrizeItem);
    return grade->coins;
}

void PlayFanfare(const ClipRef& clip) {
    Object& speaker = CreateObject("Achievement Earned Sound");
    // The sound has an object of its own that outlives a scene change, and is removed once the
    // clip has had time to finish.
    KeepAcrossLoads(speaker);
    speaker.Add<AudioSource>().PlayClip(clip);
    Destroy(speaker, clip->Length());
}

/// An id may come as a number or as a text.
bool Lists(const nlohmann::json& trophies, const std::string& trophyId) {
    return std::ranges::any_of(trophies, [&](const nlohmann::json& trophy) {
        // Dumping the text "123" gives quotes and dumping the number 123 gives none, so both
        // compare as 123 once the quotes are gone. Entries without an id are passed over.
        return trophy.contains("id") && Replace(trophy["id"].dump(), "\"", "") == trophyId;
    });
}

}  // namespace

void AchievementManager::Describe(Fields& fields) {
    fields.Required("achievementText", &AchievementManager::achievementText);
    fields.Required("achievementTypeText", &AchievementManager::achievementTypeText);
    fields.Required("achievementDesc", &AchievementManager::achievementDesc);
    fields.Required("coinsText", &AchievementManager::coinsText);
    fields.Required("achievementImage", &AchievementManager::achievementImage);
    fields.Required("anim", &AchievementManager::anim).Required("winClip", &AchievementManager::winClip);
    fields.Action("Earn", &AchievementManager::Earn);
}

void AchievementManager::Awake() {
    // A later copy stops here, before it loads the table or asks for trophies again.
    if (!KeepFirst(*this, Instance)) return;
    achievements = LoadTable();
    // Changes the loaded entry, so on touch devices the pay, the label and the colour all follow
    // the lower or higher grade set here.
    if (InputManager::usingTouch()) EntryOf(Achievements::FourthWall).RareType = Rarity::Uncommon;
    if (GameJoltManager::Instance) GameJoltManager::Achievements(TakeTrophies);
}

void AchievementManager::Earn(Achievements id, bool receiveCoins) {
    if (!Instance || HasEarned(id)) return;
    // The flag is stored before anything is paid, so a repeated call ends at the test above and
    // pays no second time.
    Settings::SetBool(KeyOf(id), true);
    const Achievement& achievement = EntryOf(id);
    if (receiveCoins && GameJoltManager::Instance) GameJoltManager::Achieve(achievement.TrophyId);
    // Without receiveCoins the card still appears, but with 0 coins and no fanfare, and nothing is
    // sent to Game Jolt.
    Instance->Celebrate({achievement, receiveCoins ? PayFor(achievement.RareType) : 0, receiveCoins});
}

bool AchievementManager::HasEarned(Achievements id) {
    return Instance && Settings::GetBool(KeyOf(id), false);
}

void AchievementManager::RemoveEarned(Achievements id) {
    if (Instance) Settings::DeleteKey(KeyOf(id));
}

Color AchievementManager::GetAchievementColorType(AchievementType rarity) {
    if (const Grade* grade = GradeOf(rarity)) return grade->color;
    console::error("Achievement type has not been given.");
    return kClear;
}

void AchievementManager::AddCoins(int coins) {
    // A failure to load or save is logged and displayed instead of passed on, so Earn still
    // reaches its card.
    try {
        CoinSaveSystem::Save(CoinSaveSystem::Load() + coins, true);
    } catch (const std::exception& failure) {
        console::logException(failure);
        InputManager::DisplayException(failure);
    }
}

void AchievementManager::HoldCards(float seconds) {
    // The later end wins. If cards are held until 15 and 2 more seconds are asked for at 10, the
    // hold stays at 15. Unscaled time lets it run out even while game time is slowed or paused.
    if (Instance) Instance->heldUntil = std::max(Instance->heldUntil, Time::UnscaledNow() + seconds);
}

void AchievementManager::Celebrate(Card card) {
    cards.push_back(std::move(card));
    // A running routine will find the new card in the queue by itself; a second one would show two
    // cards over each other.
    if (!showing.IsRunning()) showing = StartRoutine(ShowCards());
}

/// Waits a frame before the first card, so that what comes on in the frame it was earned can hold it.
Routine AchievementManager::ShowCards() {
    co_await NextFrame();
    while (!cards.empty()) {
        // Checked again for every card, so a hold set while one is showing delays the next but
        // does not cut the present one short.
        co_await Until([this] { return Time::UnscaledNow() >= heldUntil; });
        // Taken out of the queue before the wait, since further cards may be added meanwhile. Of
        // two earned together, the second follows about 5.9 seconds after the first.
        const Card card = std::move(cards.front());
        cards.pop_front();
        Show(card);
        co_await RealSeconds(kCardSeconds);
    }
}

void AchievementManager::Show(const Card& card) {
    const Achievement& achievement = card.achievement;
    if (card.fanfare) PlayFanfare(winClip);
    achievementImage->image = achievement.image;
    achievementText->text = achievement.name;
    achievementDesc->text = achievement.description;
    achievementTypeText->text = ToUpper(Codec<Rarity>::Print(achievement.RareType));
    achievementTypeText->color = GetAchievementColorType(achievement.RareType);
    coinsText->text = format("+{} Coins", card.coins);
    // Triggered last, when the picture and texts already belong to the new card.
    anim->SetTrigger("trigger");
}

void AchievementManager::TakeTrophies(const nlohmann::json& answer) {
    // Success is expected as the text "true"; a JSON boolean would not match. Leaving early
    // matters, because going on without a valid list would wipe the earned flags.
    if (!Instance || !answer.contains("success") || answer["success"] != "true") return;
    if (!answer.contains("trophies") || !answer["trophies"].is_array()) return;
    // The list decides in both directions: a listed trophy is earned here without coins, and one
    // that is not listed loses its flag. An empty list therefore clears them all.
    for (size_t index = 0; index < Instance->achievements.size(); ++index) {
        const auto id = static_cast<Achievements>(index);
        if (Lists(answer["trophies"], EntryOf(id).TrophyId)) {
            Earn(id, false);
        } else {
            RemoveEarned(id);
        }
    }
}

}  // namespace zt
