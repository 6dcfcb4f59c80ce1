/*
 * Runs the coin shop, from its loading screen to the way back to the main menu. Start prepares the
 * regular offers and Load reads the account balance, sends pending coin changes and fetches
 * Zizive's offers, after which FinishLoading builds the list and opens the shop. From then on Poll
 * keeps reading the online balance while a row leads through OpenItem and Purchase to Complete.
 * Coins is the balance that these paths share: Update lets the shown number run towards it, and
 * the purchasing flag holds Poll off while a purchase is being saved. ZiziveStore gives the
 * shopkeeper a voice and a face for what happens in the shop.
 */
#include "game/online/Shop.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/base/Version.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/core/AchievementManager.h"
#include "game/core/ApplicationConfigure.h"
#include "game/core/CoinSaveSystem.h"
#include "game/core/CollectedItems.h"
#include "game/core/InputManager.h"
#include "game/core/Settings.h"
#include "game/core/console.h"
#include "game/frontend/MenuWidgets.h"
#include "game/frontend/SceneFlow.h"
#include "game/online/AccountManager.h"
#include "game/online/Backend.h"
#include "game/session/Item.h"
#include "wire/Shop.h"

namespace zt {
namespace {

const Registration<Shop> shop{"Shop"};
const Registration<ZiziveStore> ziziveStore{"ZiziveStore"};

constexpr float kRequestSeconds = 15;
constexpr float kPopupSeconds = 15;
constexpr float kShortPopupSeconds = 5;
constexpr float kLeastLoadingSeconds = 3;
constexpr float kGoingInSeconds = 0.4f;
constexpr float kFirstPollSeconds = 5;
constexpr float kPollSeconds = 10;
constexpr float kFailedPollSeconds = 15;
constexpr float kAfterPurchaseSeconds = 1;
constexpr float kLeavingGlance = 0.1f;
constexpr int kOffersARow = 3;
constexpr float kRowHeight = 155;
constexpr float kSectionMargin = 5;
constexpr float kScrollBack = 15;
constexpr float kShownProgress = 0.9f;
constexpr int kPercent = 100;
constexpr std::string_view kDoorPicture = "items/present";
constexpr std::string_view kAffordableText =
    "You are able to purchase this for {0} coins. Once purchased, you will have {1} coins left.";
constexpr std::string_view kUnaffordableText =
    "Not enough to buy {0} coins. You need {1} more coins to purchase his item.";

/// The failure texts of a request that was not answered with success.
std::string FailureOf(const WebRequest& request) {
    // ReadBalance also comes here after a success whose body is not a number; the default case
    // then shows that body.
    switch (request.GetResult()) {
        case WebRequest::Result::DataProcessingError: return "Data Processing failed | " + request.ErrorText();
        case WebRequest::Result::ConnectionError: return "Connection failed | " + request.ErrorText();
        case WebRequest::Result::ProtocolError: return request.ErrorText() + ": " + request.Text();
        default: return request.Text();
    }
}

const char* NameOf(WebRequest::Result result) {
    switch (result) {
        case WebRequest::Result::ConnectionError: return "ConnectionError";
        case WebRequest::Result::ProtocolError: return "ProtocolError";
        case WebRequest::Result::DataProcessingError: return "DataProcessingError";
        default: return "Success";
    }
}

// Gives nothing both for a failed request and for a successful one whose trimmed body is not a
// whole number, so callers treat the two alike.
std::optional<int> BalanceOf(const WebRequest& request) {
    return request.Succeeded() ? ParseInt(std::string(Trim(request.Text()))) : std::nullopt;
}

std::string SessionOnDevice() {
    return Settings::GetString("AccountSession", "");
}

// The row must have a child of that name with a Text on it.
void SetText(const Object& row, std::string_view child, const std::string& text) {
    row.FindChild(child)->Get<Text>()->text = text;
}

}  // namespace

// Needs the tables that Start fills. An id outside them, a negative one included, makes at()
// throw, while a missing description only becomes an empty text. Cost and sale start at 0 for the
// caller to set.
Shop::ShopItem Shop::ItemFor(int itemId) const {
    const auto index = static_cast<std::size_t>(itemId);
    return {ItemNames.at(index),
            index < ItemDescriptions.size() ? ItemDescriptions[index] : "",
            ShopItemType::Item,
            ItemSprites.at(index),
            itemId,
            0,
            0};
}

int Shop::ShopItem::Price() const {
    return wire::SalePrice(cost, Sale);
}

void Shop::Describe(Fields& fields) {
    fields.Optional("shopItems", &Shop::shopItems)
        .Required("ItemDescriptions", &Shop::ItemDescriptions)
        .Required("ZiziveTemplate", &Shop::ZiziveTemplate)
        .Required("Template", &Shop::Template)
        .Required("itemList", &Shop::itemList)
        .Required("CoinDetail", &Shop::CoinDetail)
        .Required("ItemDetail", &Shop::ItemDetail)
        .Required("ExitDetail", &Shop::ExitDetail)
        .Required("ItemImage", &Shop::ItemImage)
        .Required("ItemTitle", &Shop::ItemTitle)
        .Required("ItemDescription", &Shop::ItemDescription)
        .Required("CoinsDescription", &Shop::CoinsDescription)
        .Required("PurchaseButton", &Shop::PurchaseButton)
        .Required("BackButton", &Shop::BackButton)
        .Required("ExitButton", &Shop::ExitButton)
        .Required("ExitPercentage", &Shop::ExitPercentage)
        .Required("Transitions", &Shop::Transitions)
        .Required("ZiziveAnim", &Shop::ZiziveAnim)
        .Required("Store", &Shop::Store)
        .Required("ZiziveStoreLabel", &Shop::ZiziveStoreLabel)
        .Optional("ZiziveStoreText", &Shop::ZiziveStoreText)
        .Required("loadingView", &Shop::loadingView)
        .Required("shopView", &Shop::shopView)
        .Required("coinsText", &Shop::coinsText)
        .Required("statusText", &Shop::statusText);
    fields.State("Coins", &Shop::Coins)
        .State("displayNumber", &Shop::displayNumber)
        .State("receiveOnlineCoins", &Shop::receiveOnlineCoins)
        .State("IsAtZizive", &Shop::IsAtZizive)
        .State("TestValue", &Shop::TestValue);
    fields.Action("Back", &Shop::Back)
        .Action("CoinDetails", &Shop::CoinDetails)
        .Action("Exit", &Shop::Exit)
        .Action("H1", &Shop::H1)
        .Action("H2", &Shop::H2)
        .Action("ShopStart", &Shop::ShopStart)
        .Action("UpdateNumber", &Shop::UpdateNumber);
}

void Shop::Start() {
    // The name and picture tables are indexed by item id, so they have to be complete before the
    // first call of ItemFor below.
    for (int id = 0; id < kItemCount; ++id) {
        ItemNames.emplace_back(InfoOf(static_cast<Item>(id)).name);
        ItemSprites.push_back(PictureOf(static_cast<Item>(id)));
    }
    for (const std::string& entry : shopItems) {
        const std::vector<std::string> words = Words(entry);
        const std::optional<int> itemId = words.empty() ? std::nullopt : ParseInt(words[0]);
        const std::optional<int> cost = words.size() < 2 ? std::nullopt : ParseInt(words[1]);
        // A broken entry stops the start with an error. If 3 is a known item, "3 250 door" gives a
        // mystery door for 250 coins that still carries item id 3; with a third word other than
        // "door" it stays a plain item.
        if (!itemId || !ItemFromId(*itemId) || !cost || *cost < 0) throw Error("A shop item is \"ITEM COST [door]\".");
        ShopItem item = ItemFor(*itemId);
        item.cost = *cost;
        if (words.size() > 2 && words[2] == "door") {
            item.type = ShopItemType::MysteryDoor;
            item.name = "Mystery Door";
            item.image = PictureRef(kDoorPicture);
        }
        regular.push_back(std::move(item));
    }
    Status("Shop Manager started");
    StartRoutine(Load());
}

void Shop::Status(const std::string& text, bool log) {
    statusText->text = text;
    if (log) console::log("[Shop] " + text);
}

Routine Shop::Load() {
    Status("Checking internet reachability");
    // Without a network there is no balance, no sync and no Zizive offers, but the shop still
    // opens with its regular items.
    if (ApplicationConfigure::IsOffline()) {
        Status("Network is not reachable. Skipping internet process");
        co_await FinishLoading(false);
        co_return;
    }
    if (Settings::HasKey("AccountSession")) {
        if (!AccountManager::hasInstance()) {
            LOAD_TO_SCENE = "Shop";
            Scenes::LoadAsync("Logon");
        } else {
            co_await ReadBalance();
        }
    }
    // Comes after ReadBalance because it does nothing unless that call has set receiveOnlineCoins.
    co_await FirstSync();
    co_await FinishLoading(true);
}

Routine Shop::ReadBalance() {
    Status("Checking account coins");
    const std::string session = SessionOnDevice();
    WebRequest request = Backend::Get("coins/get", {{"id", session}});
    request.SetTimeout(kRequestSeconds);
    co_await request.Send();
    // Only a balance that could be read turns receiveOnlineCoins on. FirstSync and Poll both
    // depend on that flag, and Poll goes on using the session id that worked here.
    if (const std::optional<int> balance = BalanceOf(request)) {
        accSessionId = session;
        receiveOnlineCoins = true;
        onlineCoins = *balance;
    } else {
        InputManager::DisplayException(Error(FailureOf(request)), kPopupSeconds);
    }
}

Routine Shop::FirstSync() {
    // The device's changes go first, the first of its offline coins among them, so that the balance shown holds them.
    if (!receiveOnlineCoins || !CoinSaveSystem::HasUnsentChanges()) co_return;
    Status("Syncing to online");
    // The flag is shared with the callback and not a local of this routine, so it stays valid if
    // the callback runs after the routine has ended.
    const auto tried = std::make_shared<bool>(false);
    AccountManager::SendCoinChanges([tried] { *tried = true; });
    co_await Until([tried] { return *tried; });
    if (AccountManager::coins >= 0) onlineCoins = AccountManager::coins;
}

Routine Shop::FinishLoading(bool withNetwork) {
    console::log("[Shop] Almost finishing loading");
    Status("Please wait");
    const bool skipGaps = Settings::GetBool("SkipUpdatesAndGaps", false);
    // Unscaled time keeps the wait the same whatever the game's time scale is.
    const double waitUntil = Time::UnscaledNow() + (skipGaps ? 0 : kLeastLoadingSeconds);
    // The fetch runs beside the minimum wait, so loading takes the longer of the two: offers that
    // arrive after 1 second still wait for the third, and offers that take 8 seconds hold the shop
    // back for 8.
    if (withNetwork) StartRoutine(FetchOffers());
    co_await Until([this, withNetwork, waitUntil] {
        return (!withNetwork || FoundZiziveItems) && Time::UnscaledNow() >= waitUntil;
    });
    // Has to follow the wait, as the rows are built once from the offers present at this moment.
    BuildList();
    console::log("[Shop] Done");
    Status("You're going in", false);
    if (!skipGaps) co_await RealSeconds(kGoingInSeconds);
    // Loaded after the sync and the waiting, so that coin changes made during loading are
    // included.
    Coins = CoinSaveSystem::Load();
    // The balance shows from the first frame of the shop; only later changes count up or down to it.
    displayNumber = static_cast<float>(Coins);
    ShowBalance();
    shopView->SetActive(true);
    loadingView->SetActive(false);
    // The first read is put off by 5 seconds, since the balance was read during loading.
    if (receiveOnlineCoins) {
        updateTime = kFirstPollSeconds;
        updateDelay = true;
    }
    // Opens the gate for both the running number in Update and the reads in Poll.
    updateShop = true;
    StartRoutine(Poll());
}

// A failure of any kind is only logged. The shop then opens with Zizive's section marked as out of
// stock.
Routine Shop::FetchOffers() {
    console::log("[Shop] Fetching Zizive's store");
    WebRequest request = Backend::Get("ZiziveStoreItems", {{"v", kGameVersion.ToString()}});
    request.SetTimeout(kRequestSeconds);
    co_await request.Send();
    if (!request.Succeeded()) {
        console::error(
            format("[Shop] Unable to fetch Zizive's store: {} : {}", NameOf(request.GetResult()), request.ErrorText()));
    } else {
        try {
            // Parsing throws on a bad body here, and the handler below also catches a missing
            // "items" and an item id that ItemFor does not know.
            const nlohmann::json answer = nlohmann::json::parse(request.Text());
            std::vector<ShopItem> offers;
            for (const nlohmann::json& record : answer.at("items")) {
                const std::optional<wire::Offer> offer = wire::ReadOffer(record);
                // One unreadable offer drops the whole answer, because the list is collected in a
                // local vector and moved into place only when it is complete.
                if (!offer) throw Error("An offer cannot be read: " + record.dump());
                ShopItem item = ItemFor(offer->itemId);
                // An empty title or description keeps the text that ItemFor took from the item
                // tables.
                if (!offer->title.empty()) item.name = offer->title;
                if (!offer->description.empty()) item.description = offer->description;
                item.type = static_cast<ShopItemType>(offer->type);
                if (item.type == ShopItemType::MysteryDoor) item.image = PictureRef(kDoorPicture);
                item.cost = offer->coins;
                item.Sale = offer->sale;
                offers.push_back(std::move(item));
            }
            ZiziveStoreItems = std::move(offers);
            console::log("[Shop] Succesfully fetched Zizive's store");
        } catch (const std::exception& failure) {
            console::error(std::string("[Shop] Unable to complete Zizive's store items: ") + failure.what());
        }
    }
    // Set after a failure as well, since FinishLoading waits for it and would otherwise never open
    // the shop.
    FoundZiziveItems = true;
}

std::string Shop::SectionLabel() const {
    return ZiziveStoreText + (ZiziveStoreItems.empty() ? "\n<color=orange>OUT OF STOCK</color>" : "");
}

bool Shop::ZiziveIsActive() const {
    return Store && Store->IsActiveAndEnabled();
}

// Zizive's rows come from one template and the regular ones from another. Both templates are
// destroyed at the end, so this can run only once.
void Shop::BuildList() {
    const auto addRow = [this](const Ref<Object>& rowTemplate, const ShopItem& item, bool fromZizive) {
        Object& row = Instantiate(*rowTemplate, rowTemplate->Parent());
        row.SetActive(true);
        row.FindChild("Picture")->Get<Image>()->image = item.image;
        const bool onSale = fromZizive && item.Sale > 0;
        SetText(row, "Name",
                RichText::Literal(item.name) + (onSale ? format(" <color=red>{}% OFF</color>", item.Sale) : ""));
        // On sale, the full price is struck out in its grouped form and the reduced one follows in
        // short form, such as 2,000 crossed out before 1.5K.
        SetText(row, "Price",
                onSale ? format("<s>{}</s><color=red>{}</color> coins", Grouped(item.cost), Abbreviated(item.Price()))
                       : Grouped(item.cost) + " coins");
        // The listener holds its own copy of the item, so it does not depend on the vector that
        // the loop reads from.
        row.Get<Button>()->onClick.AddListener(*this, [this, item, fromZizive] { OpenItem(item, fromZizive); });
    };
    for (const ShopItem& item : ZiziveStoreItems) addRow(ZiziveTemplate, item, true);
    Store->HasOffers = !ZiziveStoreItems.empty();
    ZiziveStoreLabel->text = SectionLabel();
    for (const ShopItem& item : regular) addRow(Template, item, false);
    Destroy(ZiziveTemplate);
    Destroy(Template);
}

void Shop::OpenItem(const ShopItem& item, bool fromZizive) {
    Transitions->alpha = fromZizive ? 1 : 0;
    if (fromZizive && !IsAtZizive) {
        // Brings the list to 15 units before the end of Zizive's section, which FollowSections
        // counts as inside it. With 4 offers the section ends at 160, so from position 400 the
        // amount is 145 - 400 = -255.
        itemList->ScrollBy(TestValue - kScrollBack - itemList->content->anchoredPosition.y);
    }
    if (fromZizive && ZiziveIsActive()) Store->ItemPhrase();
    itemList->object.SetActive(false);
    ExitButton->SetActive(false);
    ItemDetail->SetActive(true);
    BackButton->object.SetActive(true);
    ItemImage->image = item.image;
    ItemTitle->text = RichText::Literal(item.name);
    ItemDescription->text = RichText::Literal(item.description);

    const int price = item.Price();
    const bool affordable = Coins >= price;
    const std::string sale = item.Sale <= 0 ? ""
                             : affordable
                                 ? format("<color=red>{}% OFF SALE, YOU CAN BUY THIS ITEM!</color> ", item.Sale)
                                 : format("<color=red>THIS ITEM IS ON A {}% SALE!</color> ", item.Sale);
    // {0} is the price, {1} the coins left or missing.
    const std::string_view offer = affordable ? kAffordableText : kUnaffordableText;
    // With 500 coins, a price of 350 leaves 150, and a price of 1,200 lacks 700; the absolute
    // difference serves both sentences. The first replacement puts in only digits and commas, so
    // it cannot create a "{1}" for the second.
    CoinsDescription->text =
        sale + Replace(Replace(offer, "{0}", Grouped(price)), "{1}", Grouped(std::abs(Coins - price)));
    // The button is shared by all items. Without this, a press would also run the purchase of an
    // item opened earlier.
    PurchaseButton->onClick.RemoveAllListeners();
    SetText(PurchaseButton->object, "Label", format("Purchase ({} coins)", Abbreviated(price)));
    PurchaseButton->interactable = affordable;
    PurchaseButton->onClick.AddListener(*this, [this, item, fromZizive] { Purchase(item, fromZizive); });
}

void Shop::Purchase(const ShopItem& item, bool fromZizive) {
    const int price = item.Price();
    // Checked again although the button was enabled by the same test, because Poll can lower Coins
    // while the details are open.
    if (Coins < price) {
        PurchaseButton->interactable = false;
        SetText(PurchaseButton->object, "Label", "Not Enough");
        InputManager::DisplayException(Error("Not enough coins to purchase this item."), kShortPopupSeconds);
        return;
    }
    // Holds off new balance reads and makes Poll give up a request that is still running. Complete
    // clears it again.
    purchasing = true;
    AbortRequest = true;
    PurchaseButton->interactable = false;
    SetText(PurchaseButton->object, "Label", "Purchasing");
    if (fromZizive && ZiziveIsActive()) {
        Store->ItemPurchase();
        AchievementManager::Earn(Achievements::ShopItem);
        if (item.Sale > 0) AchievementManager::Earn(Achievements::ZiziveSale);
        // The coins the achievements paid are on the device now, and would be lost under the old balance.
        Coins = CoinSaveSystem::Load();
    }
    // Locked until Complete, so that the player stays on this item while the purchase is being
    // saved.
    BackButton->interactable = false;
    // Coins itself is not reduced yet: with 500 coins and a price of 350 the save gets 150 and
    // 350, and Complete brings Coins down to 150. The callback holds a Ref and a copy of the item,
    // and does nothing if the Shop is gone by then.
    CoinSaveSystem::SaveViaShop(Coins - price, price, [self = Ref<Shop>(*this), item] {
        if (self) self->Complete(item);
    });
}

void Shop::Complete(const ShopItem& item) {
    BackButton->interactable = true;
    const int price = item.Price();
    std::string text = format("You have purchased this item for {} coins. ", Grouped(price));
    // A door opens its scene on top of the shop and adds nothing to the collected items; other
    // types are added directly.
    if (item.type == ShopItemType::MysteryDoor) {
        text += "A mystery door should appear on your screen. ";
        Scenes::LoadAsync("MysteryRoom", LoadMode::Additive);
    } else {
        text += "The item has been collected and can be seen on your collected items. ";
        AddCollectedItem(item.itemId);
    }
    CoinsDescription->text =
        text + "If you want to buy this item again, go back to the list and press on the item again.";
    // From here ShowBalance counts the visible number down to the new balance.
    Coins -= price;
    SetText(PurchaseButton->object, "Label", "Purchased");
    purchasing = false;
    AbortRequest = false;
    // The next balance read follows a second after the purchase instead of after the rest of the
    // longer delay.
    updateTime = kAfterPurchaseSeconds;
}

// Runs as an endless loop with one request at a time. Each round waits for the gate, counts the
// delay down, reads the balance and sets the delay for the next round according to the outcome.
Routine Shop::Poll() {
    while (true) {
        // Exit clears receiveOnlineCoins, which parks the loop here.
        co_await Until([this] { return updateShop && receiveOnlineCoins && !purchasing; });
        if (updateDelay) {
            if (AbortRequest) updateTime = std::min(updateTime, kAfterPurchaseSeconds);
            updateTime -= Time::UnscaledDelta();
            if (updateTime > 0) {
                // The countdown goes back through the gate on each frame, so a purchase that
                // starts during the delay pauses it.
                co_await NextFrame();
                continue;
            }
            updateDelay = false;
        }
        WebRequest request = Backend::Get("coins/get", {{"id", accSessionId}});
        request.SetTimeout(kRequestSeconds);
        request.Start();
        // Waits for the purchase flag too, so that a slow request does not go on through a
        // purchase.
        co_await Until([&] { return request.IsDone() || purchasing; });
        // Set before the outcomes are told apart, so that each of them waits before the next read;
        // the branches choose only how long.
        updateDelay = true;
        if (!request.IsDone()) {
            request.Abort();
            updateTime = kAfterPurchaseSeconds;
            continue;
        }
        const std::optional<int> balance = BalanceOf(request);
        // A balance read while this device's changes are still on their way would give back what they spent.
        if (balance && CoinSaveSystem::TakeBalance(*balance)) {
            Coins = *balance;
            AccountManager::coins = *balance;
            updateTime = kPollSeconds;
        } else if (balance) {
            updateTime = kAfterPurchaseSeconds;
        } else {
            // Only said: the next read follows.
            console::warn("[Shop] An network error occurred: " +
                          (request.Succeeded() ? request.Text() : FailureOf(request)));
            updateTime = kFailedPollSeconds;
        }
    }
}

void Shop::Update() {
    if (updateShop) ShowBalance();
    FollowSections();
}

void Shop::ShowBalance() {
    const float distance = static_cast<float>(Coins) - displayNumber;
    if (distance != 0) {
        // The speed is fixed when a count begins, so that any difference takes about half a
        // second: from 1000 to 400 it is 1200 coins a second. A change of Coins during the count
        // keeps that speed.
        if (deltaSpeed == 0) deltaSpeed = 2 * std::abs(distance);
        const float step = deltaSpeed * Time::Delta();
        // The last step lands exactly on Coins instead of passing it, which is what lets the
        // comparison below see that the count is over.
        displayNumber =
            std::abs(distance) <= step ? static_cast<float>(Coins) : displayNumber + std::copysign(step, distance);
    }
    if (displayNumber == static_cast<float>(Coins)) deltaSpeed = 0;
    const int shown = static_cast<int>(std::lround(displayNumber));
    coinsText->text = hl ? Grouped(shown) : Abbreviated(shown) + " coins";
}

float Shop::SectionEnd(std::size_t offers) {
    // Whole rows: a row that is not full yet ends where the full ones do.
    const std::size_t rows = offers / kOffersARow;
    return static_cast<float>(rows) * kRowHeight + kSectionMargin;
}

// Acts only when the list crosses the end of Zizive's section, so label and animation are not set
// again on each frame. A position exactly at the end already belongs to the regular items.
void Shop::FollowSections() {
    TestValue = SectionEnd(ZiziveStoreItems.size());
    const float position = itemList->content->anchoredPosition.y;
    if (IsAtZizive && position >= TestValue) {
        // Her voice is cut off when the list leaves her section.
        if (ZiziveIsActive()) Store->ZiziveVoice->Stop();
        IsAtZizive = false;
        ZiziveAnim->SetBool("b", true);
        ZiziveStoreLabel->text = "SHOP ITEMS";
    } else if (!IsAtZizive && position < TestValue) {
        IsAtZizive = true;
        ZiziveAnim->SetBool("b", false);
        ZiziveStoreLabel->text = SectionLabel();
    }
}

void Shop::Back() {
    itemList->object.SetActive(true);
    CoinDetail->SetActive(false);
    ItemDetail->SetActive(false);
    BackButton->object.SetActive(false);
    // With the details closed, no item stays bound to the purchase button; OpenItem binds the next
    // one.
    PurchaseButton->onClick.RemoveAllListeners();
    ExitButton->SetActive(true);
    Transitions->alpha = 1;
}

void Shop::CoinDetails() {
    itemList->object.SetActive(false);
    ItemDetail->SetActive(false);
    CoinDetail->SetActive(true);
    BackButton->object.SetActive(true);
    PurchaseButton->onClick.RemoveAllListeners();
    ExitButton->SetActive(false);
}

void Shop::Exit() {
    // Comes before the list is hidden, while Store can still be active and able to speak.
    if (ZiziveIsActive() && Store->HasOffers) Store->IsLeaving();
    Transitions->alpha = 0;
    // Keeps Poll from starting further reads while the menu loads.
    receiveOnlineCoins = false;
    itemList->object.SetActive(false);
    ExitDetail->SetActive(true);
    if (Ref<Button> button = ExitButton->Get<Button>()) button->interactable = false;
    StartRoutine(Leave());
}

Routine Shop::Leave() {
    ExitButton->SetActive(false);
    // The text is kept with its placeholder, because the first replacement overwrites it on screen
    // and each later one needs the "{PERCENTAGE}" again.
    const std::string percentage = ExitPercentage->text;
    ExitPercentage->text = Replace(percentage, "{PERCENTAGE}", "0");
    co_await RealSeconds(kLeavingGlance);
    leaving = Scenes::LoadAsync("MainMenu");
    while (!leaving.IsDone()) {
        // Progress counts as complete at 0.9: 0.45 shows as 50, and 0.9 or more as 100. Rounding
        // up leaves a whole number, which the format prints without decimals.
        const float shown = std::ceil(std::min(leaving.Progress() / kShownProgress, 1.0f) * kPercent);
        ExitPercentage->text = Replace(percentage, "{PERCENTAGE}", format("{:g}", shown));
        co_await NextFrame();
    }
}

void Shop::ShopStart() {
    Coins = CoinSaveSystem::Load();
    if (receiveOnlineCoins) {
        // Restarts the delay, so that the balance just loaded from the device stands for 5 seconds
        // before the next online read.
        updateTime = kFirstPollSeconds;
        updateDelay = true;
    }
}

void Shop::UpdateNumber() {
    Coins = CoinSaveSystem::Load();
}

std::string Shop::Grouped(int number) {
    std::string digits = std::to_string(std::abs(number));
    // Works from the right so that earlier positions stay valid: 1234567 becomes 1234,567 and then
    // 1,234,567. The sign is added afterwards and so never has a comma right behind it.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return (number < 0 ? "-" : "") + digits;
}

// The one decimal is cut off and not rounded: 1999 gives "1.9K" and 1250000 gives "1.2M". Numbers
// below 1000, negative ones included, are written out in full.
std::string Shop::Abbreviated(int number) {
    constexpr int kMillion = 1'000'000;
    constexpr int kThousand = 1'000;
    constexpr int kTenth = 10;
    if (number >= kMillion) return format("{}.{}M", number / kMillion, number % kMillion / (kMillion / kTenth));
    if (number >= kThousand) return format("{}.{}K", number / kThousand, number % kThousand / (kThousand / kTenth));
    return std::to_string(number);
}

void ZiziveStore::Describe(Fields& fields) {
    fields.Required("ZiziveVoice", &ZiziveStore::ZiziveVoice)
        .Required("ZiziveAnimator", &ZiziveStore::ZiziveAnimator)
        .Required("NoOffers", &ZiziveStore::NoOffers)
        .Required("Phrases", &ZiziveStore::Phrases)
        .Required("Thanks", &ZiziveStore::Thanks)
        .Required("Purchased", &ZiziveStore::Purchased)
        .Required("AboutToPurchase", &ZiziveStore::AboutToPurchase);
    fields.Action("OnHover", &ZiziveStore::OnHover);
}

void ZiziveStore::Update() {
    // Both flags are set anew each frame, so the face follows the stock and the voice without the
    // other methods touching the animator.
    ZiziveAnimator->SetBool("frown", !HasOffers);
    ZiziveAnimator->SetBool("talk", ZiziveVoice->IsPlaying());
}

// The list must hold at least one clip, as at() throws on an empty one. A draw is rounded to the
// nearest index, so with four clips 2.6 plays the last.
void ZiziveStore::Say(const std::vector<ClipRef>& clips) {
    // Ends the phrase that is still playing, so that two do not overlap.
    ZiziveVoice->Stop();
    const auto last = static_cast<float>(clips.size() - 1);
    const auto index = static_cast<std::size_t>(std::nearbyint(Random::Float(0, last)));
    ZiziveVoice->PlayClip(clips.at(index));
}

void ZiziveStore::OnHover() {
    Say(HasOffers ? Phrases : NoOffers);
}

void ZiziveStore::IsLeaving() {
    if (HasOffers) Say(Thanks);
}

void ZiziveStore::ItemPhrase() {
    Say(AboutToPurchase);
}

void ZiziveStore::ItemPurchase() {
    Say(Purchased);
}

}  // namespace zt
