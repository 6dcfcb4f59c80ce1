/*
 * Runs the store: it lays random wares on the counter, keeps the balance and lets the keeper
 * speak. The balance first comes from the coin save; outside Android and WebGL the Pemberlin save
 * then replaces it, or 0 if that game was not played. From then on `save` decides what a purchase
 * does: if it is set, the file is charged and `Bucks` follows it, otherwise only `Bucks` falls.
 * Crossing the trigger switches the rolling money counter on and off.
 */
#include "game/items/TremmosStore.h"

#include <numeric>

#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/WorldText.h"
#include "game/Platforms/CurrentDevice.h"
#include "game/core/ApplicationConfigure.h"
#include "game/core/CaptionExtensions.h"
#include "game/core/CaptionsManager.h"
#include "game/core/CoinSaveSystem.h"
#include "game/items/CollabItem.h"
#include "game/session/Floors.h"
#include "game/session/player/Contacts.h"

namespace zt {
namespace {

const Registration<TremmosStore> registration{"TremmosStore"};

constexpr int64_t kMostBucks = 9999;
constexpr float kRollSeconds = 0.5f;
/// Upstairs and beyond this, the player has broken into a closed store.
constexpr float kClosedStoreZ = -127.5f;

int Clamped(int64_t balance) {
    // Clamped before it is narrowed, so a balance too large for an int becomes 9999 instead of a
    // wrong number.
    return static_cast<int>(std::clamp<int64_t>(balance, 0, kMostBucks));
}

}  // namespace

void TremmosStore::Describe(Fields& fields) {
    using Self = TremmosStore;
    fields.Optional("IsOpen", &Self::IsOpen).Required("collabItems", &Self::collabItems);
    fields.Required("RandomItems", &Self::RandomItems).Required("Costs", &Self::Costs);
    fields.Required("ItemTextures", &Self::ItemTextures).Required("Text", &Self::Text);
    fields.Required("Tremmo", &Self::Tremmo).Required("TremmoAnim", &Self::TremmoAnim);
    fields.Required("TremmoWelcome", &Self::TremmoWelcome).Required("TremmoPurchase", &Self::TremmoPurchase);
    fields.Required("TremmoNotEnough", &Self::TremmoNotEnough).State("Bucks", &Self::Bucks);
}

void TremmosStore::Start() {
    player = FindObject("Player");
    if (IsOpen) StockCounter();

    // Loaded first, so that this amount remains if reading the Pemberlin save throws.
    Bucks = Clamped(CoinSaveSystem::Load());
    const PFPlatform platform = CurrentDevice::CurrentPlatform();
    if (platform == PFPlatform::Android || platform == PFPlatform::WebGL) return;
    try {
        AttemptToLoadTovinBucks();
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
    }
}

void TremmosStore::Update() {
    if (updateShop) RollCounter();
    if (IsOpen || FloorOf(player->Position().y) == 1 || player->Position().z >= kClosedStoreZ) return;
    Vanish();
    ApplicationConfigure::closeApplication();
}

void TremmosStore::FixedUpdate() {
    TremmoAnim->SetBool("Talking", Tremmo->IsPlaying());
}

void TremmosStore::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other)) return;
    if (!IsOpen) return Vanish();
    // One trigger serves both ways: the first crossing counts as entering, the next as leaving.
    updateShop = !updateShop;
    Tremmo->Stop();
    if (updateShop) {
        PlayOneShotWC(*Tremmo, TremmoWelcome);
    } else {
        // The next visit then starts from this amount instead of rolling on from where the counter
        // stopped.
        displayNumber = static_cast<float>(Bucks);
    }
}

void TremmosStore::StockCounter() {
    std::vector<size_t> offers(RandomItems.size());
    std::iota(offers.begin(), offers.end(), 0);
    for (const Ref<CollabItem>& place : collabItems) {
        const size_t offer = Random::Pick(offers);
        place->Offer(*this, RandomItems.at(offer), Costs.at(offer), ItemTextures.at(offer));
        // Removes every offer of the same item, not just the one drawn: from A, B, A a draw of the
        // first leaves only B. There must be at least as many different items as places.
        std::erase_if(offers, [&](size_t other) { return RandomItems.at(other) == RandomItems.at(offer); });
    }
}

void TremmosStore::AttemptToLoadTovinBucks() {
    const PemberlinSave found(Application::DataFolder());
    if (!found.HasBeenPlayed()) {
        Log::Info("This user hasn't played Pemberlin");
        Bucks = 0;
        return;
    }
    found.ClearLeftovers();
    Bucks = Clamped(found.Balance());
    // Set only after the balance has been read: if that throws, the store goes on with play money.
    save = found;
}

bool TremmosStore::Buy(int cost) {
    // A cost above `Bucks` is refused here without touching the file.
    const bool paid = Bucks >= cost && Charge(cost);
    TremmoAnim->SetBool("Sad", !paid);
    paid ? Say(TremmoPurchase, BoughtSomething) : Say(TremmoNotEnough, HasCalledNotEnough);
    return paid;
}

bool TremmosStore::Charge(int cost) {
    if (!save) {
        Bucks -= cost;
        return true;
    }
    try {
        const std::optional<int64_t> left = save->Spend(cost);
        // The file may have changed since it was last read, so a refusal reads the balance again.
        // With 12000 in the file, a cost of 500 leaves 11500 there but 9999 here.
        Bucks = Clamped(left ? *left : save->Balance());
        return left.has_value();
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
        return false;
    }
}

void TremmosStore::Say(const ClipRef& line, bool& saidBefore) const {
    if (!std::exchange(saidBefore, true)) {
        // Stopping him makes the silence test below pass, so the first line of either kind is not
        // skipped.
        Tremmo->Stop();
        if (const auto captions = CaptionExtensions::CM()) captions->DestroyAllCaptions(false);
    }
    if (!Tremmo->IsPlaying()) PlayOneShotWC(*Tremmo, line);
}

void TremmosStore::RollCounter() {
    Text->text = FormatFixed(displayNumber, 0);
    const auto goal = static_cast<float>(Bucks);
    // The speed is set as a roll begins, so it takes half a second for any sum: from 0 to 200 it
    // is 400 a second. At the goal it becomes 0, which makes the next change of `Bucks` set a new
    // one.
    if (deltaSpeed == 0 || displayNumber == goal) deltaSpeed = std::abs(goal - displayNumber) / kRollSeconds;
    displayNumber = MoveTowards(displayNumber, goal, deltaSpeed * Time::Delta());
}

void TremmosStore::Vanish() const {
    object.Parent()->Parent()->SetActive(false);
}

}  // namespace zt
