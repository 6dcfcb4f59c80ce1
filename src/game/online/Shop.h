#pragma once

#include "engine/audio/Clip.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace zt {

class Animator;
class AudioSource;
class Button;
class ButtonUISelection;
class CanvasGroup;
class Image;
class ScrollView;
class Text;
class ZiziveStore;

/// The scene "Shop": Zizive's offers from the backend above the regular items, the item panel, buying, and the
/// balance kept in step with the backend while the shop is open.
class Shop : public Component {
public:
    enum class ShopItemType : std::uint8_t { Item = 0, MysteryDoor = 1 };

    struct ShopItem {
        std::string name;
        std::string description;
        ShopItemType type = ShopItemType::Item;
        PictureRef image;
        int itemId = 0;
        int cost = 0;
        int Sale = 0;  ///< Percent off.

        int Price() const;
    };

    std::vector<ShopItem> ZiziveStoreItems;
    /// Scene data: "ITEM COST", or "ITEM COST door" for a mystery door.
    std::vector<std::string> shopItems;
    /// By item id. The names and pictures are the items' own; the descriptions are the shop's.
    std::vector<std::string> ItemNames;
    std::vector<std::string> ItemDescriptions;
    std::vector<PictureRef> ItemSprites;
    Ref<Object> ZiziveTemplate, Template;
    Ref<ScrollView> itemList;
    Ref<Object> CoinDetail, ItemDetail, ExitDetail;
    Ref<Image> ItemImage;
    Ref<Text> ItemTitle, ItemDescription, CoinsDescription;
    Ref<Button> PurchaseButton;
    Ref<ButtonUISelection> BackButton;
    Ref<Object> ExitButton;
    Ref<Text> ExitPercentage;
    Ref<CanvasGroup> Transitions;
    Ref<Animator> ZiziveAnim;
    Ref<ZiziveStore> Store;
    Ref<Text> ZiziveStoreLabel;
    std::string ZiziveStoreText =
        "<size=18><color=red>Zizive's </color><color=green>Store</color> <color=black>Items</size></color>";
    Ref<Object> loadingView, shopView;
    bool IsAtZizive = true;
    int Coins = 0;
    float displayNumber = 0;
    float deltaSpeed = 0;
    bool hl = false;
    Ref<Text> coinsText;
    Ref<Text> statusText;
    std::string accSessionId;
    bool receiveOnlineCoins = false;
    int onlineCoins = 0;
    bool updateShop = false;
    bool updateDelay = false;
    float updateTime = 0;
    bool AbortRequest = false;
    bool FoundZiziveItems = false;
    float TestValue = 0;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;

    void Back();
    void CoinDetails();
    void Exit();
    void H1() { hl = true; }
    void H2() { hl = false; }
    void ShopStart();
    void UpdateNumber();
    void Status(const std::string& text, bool log = true);

    /// With group separators: 12,345.
    static std::string Grouped(int number);
    /// 2.5M, 1.2K, 999: cut, never rounded up.
    static std::string Abbreviated(int number);
    /// Where Zizive's section of the list ends, for this many offers.
    static float SectionEnd(std::size_t offers);

private:
    ShopItem ItemFor(int itemId) const;
    Routine Load();
    Routine ReadBalance();
    Routine FirstSync();
    Routine FinishLoading(bool withNetwork);
    Routine FetchOffers();
    void BuildList();
    void OpenItem(const ShopItem& item, bool fromZizive);
    void Purchase(const ShopItem& item, bool fromZizive);
    void Complete(const ShopItem& item);
    Routine Poll();
    void ShowBalance();
    void FollowSections();
    Routine Leave();
    std::string SectionLabel() const;
    bool ZiziveIsActive() const;

    std::vector<ShopItem> regular;
    bool purchasing = false;
    float startedFrom = 0;
    SceneLoad leaving;
};

/// Zizive's voice and face.
class ZiziveStore : public Component {
public:
    Ref<AudioSource> ZiziveVoice;
    Ref<Animator> ZiziveAnimator;
    std::vector<ClipRef> NoOffers, Phrases, Thanks, Purchased, AboutToPurchase;
    bool HasOffers = false;

    static void Describe(Fields& fields);
    void Start() override {}
    void Update() override;

    void OnHover();
    void IsLeaving();
    void ItemPhrase();
    void ItemPurchase();

private:
    void Say(const std::vector<ClipRef>& clips);
};

}  // namespace zt
