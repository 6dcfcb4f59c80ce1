#pragma once

#include <array>
#include <deque>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/Clip.h"
#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace zt {

class Animator;
class Image;
class Picture;
class Text;

// clang-format off
enum class Achievements {
    Apple, DropItem, FourthWall, Escape, CheatedEnding, ShopItem, EndlessHighScore, Lockdown, FourthWallFarm,
    DIVUROGLITCH, ThreeAM, TovinRolled, MazeTimeout, FestoriaEnding, Detention99, LegendaryApple, ZiziveSale, undefined,
    SecretEnding, HardestAndGoodReward
};
constexpr auto EnumNames(Achievements) {
    return std::to_array<std::string_view>({
        "Apple", "DropItem", "FourthWall", "Escape", "CheatedEnding", "ShopItem", "EndlessHighScore", "Lockdown",
        "FourthWallFarm", "DIVUROGLITCH", "ThreeAM", "TovinRolled", "MazeTimeout", "FestoriaEnding", "Detention99",
        "LegendaryApple", "ZiziveSale", "undefined", "SecretEnding", "HardestAndGoodReward"});
}
// clang-format on

/// Keeps which achievements are earned, shows each in turn and pays its reward. The table is
/// "text/achievements.xml".
class AchievementManager : public Component {
public:
    enum class AchievementType { None, Common, Uncommon, Rare, Epic, Legendary };

    struct Achievement {
        /// Also the stem of its setting.
        std::string name;
        AssetRef<Picture> image;
        std::string description;
        AchievementType RareType = AchievementType::None;
        /// The list hides its picture and description until it is earned.
        bool Secret = false;
        std::string TrophyId;
    };

    static inline Ref<AchievementManager> Instance;

    /// By id.
    std::vector<Achievement> achievements;
    Ref<Text> achievementText;
    Ref<Text> achievementTypeText;
    Ref<Text> achievementDesc;
    Ref<Text> coinsText;
    Ref<Image> achievementImage;
    Ref<Animator> anim;
    ClipRef winClip;

    static void Describe(Fields& fields);
    void Awake() override;

    /// Does nothing for one that is earned, or without a manager.
    static void Earn(Achievements id, bool receiveCoins = true);
    static bool HasEarned(Achievements id);
    static void RemoveEarned(Achievements id);
    static Color GetAchievementColorType(AchievementType rarity);
    static void AddCoins(int coins);
    /// Cards earned meanwhile wait until this many real seconds from now, so that they cover nothing the player
    /// is reading.
    static void HoldCards(float seconds);

private:
    struct Card {
        Achievement achievement;
        int coins = 0;
        bool fanfare = false;
    };

    /// Those waiting for the one on the screen, or for the hold.
    std::deque<Card> cards;
    RoutineHandle showing;
    /// On the unscaled clock.
    double heldUntil = 0;

    void Celebrate(Card card);
    Routine ShowCards();
    void Show(const Card& card);
    static void TakeTrophies(const nlohmann::json& answer);
};

constexpr auto EnumNames(AchievementManager::AchievementType) {
    return std::to_array<std::string_view>({"None", "Common", "Uncommon", "Rare", "Epic", "Legendary"});
}

}  // namespace zt
