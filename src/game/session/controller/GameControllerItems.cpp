/*
 * Keeps the inventory: what each slot holds, which slot is selected, where the doctor's own hammer
 * is and how long items cool down. Slot changes go through Fill, which keeps the item, its picture
 * and the displayed name in step. GetItem adds the return of the doctor's hammer, and ResetItem
 * adds the rules for using an item up. CurrentHammerSlot marks the doctor's hammer among ordinary
 * ones, so it has to be set or cleared before Fill writes the name.
 */
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/Platforms/PlatTools.h"
#include "game/characters/Clinic.h"
#include "game/core/AchievementManager.h"
#include "game/items/CollabItems.h"
#include "game/items/DangerousTeleporter.h"
#include "game/multiplayer/ClientSend.h"
#include "game/session/Roles.h"
#include "game/session/RunRules.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/hud/HudScreenTextScript.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

constexpr std::string_view kDoctorsHammer = "Pickup_HammerDivuro";
constexpr float kSecondHudSelectionY = -7;

void LoseFirst(GameControllerScript& gc, Item lost) {
    if (const auto slot = gc.FirstSlotWith(lost)) gc.LoseItem(*slot);
}

/// The one place where a slot changes.
void Fill(GameControllerScript& gc, int slot, Item item) {
    // The collab item of the slot goes first, so that it does not linger over the new contents.
    if (CollabItems::Instance) CollabItems::Instance->ClearCollabItem(slot);
    gc.item.at(slot) = item;
    gc.itemSlot.at(slot)->image = PictureOf(item);
    gc.UpdateItemName();
}

Object& MakePickup(const GameControllerScript& gc, Vec3 position, std::string_view name, PictureRef picture) {
    Object& pickup = Instantiate(*gc.itemQuarter, position, gc.player->object.Rotation());
    pickup.SetName(std::string(name));
    pickup.GetInChildren<Sprite>()->SetImage(std::move(picture));
    return pickup;
}

/// The slot keeps its item.
void LayDownSelected(GameControllerScript& gc, Vec3 position) {
    gc.itemSelected == gc.CurrentHammerSlot ? gc.DropHammer(position) : gc.DropItem(position, gc.SelectedItem());
}

void DropSelected(GameControllerScript& gc) {
    const Item dropped = gc.SelectedItem();
    if (dropped == Item::Nothing || !GameControllerScript::CanDrop(dropped)) return;
    if (PlaysStudent()) ClientSend::DropItem(IdOf(dropped), gc.player->Position());
    // For the doctor's hammer this clears CurrentHammerSlot. Emptying the slot first would make
    // GetItem send the hammer back to its stand instead of leaving it on the floor.
    LayDownSelected(gc, gc.player->Position());
    // Multiplayer empties the slot outright, so a drop starts no cool-down. Single player goes
    // through ResetItem, which keeps the item under infiniteItems.
    IsMultiplayer() ? gc.GetItem(gc.itemSelected, Item::Nothing) : gc.ResetItem();
}

}  // namespace

// The slots.

std::optional<int> GameControllerScript::FirstSlotWith(Item wanted) const {
    const auto found = std::ranges::find(item, wanted);
    if (found == item.end()) return std::nullopt;
    return static_cast<int>(found - item.begin());
}

bool GameControllerScript::HasItem(Item wanted) const {
    return FirstSlotWith(wanted).has_value();
}

bool GameControllerScript::CollectItem(Item collected, Vec3 itemPosition) {
    // The flag is read and cleared at once, so it applies to this pick-up alone even if the
    // pick-up fails below.
    const bool isDoctorsHammer = std::exchange(IsGoingToCarryDRRHammer, false);
    const std::optional<int> freeSlot = FirstSlotWith(Item::Nothing);
    if (!freeSlot) {
        // With full hands the selected item is swapped for the new one and laid where that one
        // was. If it may not be dropped, the result is false and no slot changes.
        if (!CanDrop(SelectedItem())) return false;
        LayDownSelected(*this, itemPosition);
    }
    const int slot = freeSlot.value_or(itemSelected);
    // Set only after the swap: earlier, LayDownSelected would take the item being laid down for
    // the doctor's hammer.
    if (isDoctorsHammer) CurrentHammerSlot = slot;
    Fill(*this, slot, collected);
    return true;
}

void GameControllerScript::GetItem(int slot, Item given) {
    // Overwriting the doctor's hammer returns it to the clinic and clears the mark, so Fill then
    // writes the ordinary item name.
    if (slot == CurrentHammerSlot && given != Item::Hammer) MagicallyTeleportTheHammerBack();
    Fill(*this, slot, given);
}

void GameControllerScript::LoseItem(int slot) {
    if (CanDrop(item.at(slot))) GetItem(slot, Item::Nothing);
}

void GameControllerScript::ResetItem() {
    if (!infiniteItems) {
        // Called before GetItem, whose Fill clears the collab item of this slot.
        if (CollabItems::Instance) CollabItems::Instance->CheckForUseItem(itemSelected, SelectedItem());
        GetItem(itemSelected, Item::Nothing);
    } else if (IsMultiplayer() && SelectedItem() != Item::Nothing) {
        // With infinite items a use costs time instead of the item, and only in multiplayer. An
        // empty slot starts no cool-down, so Item::Nothing never blocks a use.
        ItemCooldownTimer.at(IdOf(SelectedItem())) = ItemCooldownDuration;
    }
}

void GameControllerScript::UseApple() {
    ClientSend::SendActionToOtherPlayer("apple");
    AchievementManager::Earn(Achievements::Apple);
    // An endless apple would make a human head teacher's game hopeless.
    if (!infiniteItems || IsTovinHuman()) LoseFirst(*this, Item::Apple);
}

void GameControllerScript::UsePass() {
    if (!infiniteItems) LoseFirst(*this, Item::ClassPass);
}

bool GameControllerScript::CanDrop(Item dropped) {
    // False in one case only: the grappling hook in the "Grapple" variant. CollectItem, LoseItem
    // and the drop key ask this first, because PlaceDroppedItem throws for it.
    return dropped != Item::GrapplingHook || !IsVariant("Grapple");
}

void GameControllerScript::DropItem(Vec3 pos, Item dropped) {
    PlaceDroppedItem(pos, dropped);
    AchievementManager::Earn(Achievements::DropItem);
}

void GameControllerScript::PlaceDroppedItem(Vec3 pos, Item dropped) {
    if (!CanDrop(dropped)) throw Error("Grappling hook mode, can't drop item.");
    MakePickup(*this, pos, InfoOf(dropped).objectName, PictureOf(dropped));
}

// The doctor's own hammer.

void GameControllerScript::DropHammer(Vec3 pos) {
    CurrentHammerSlot = kNoSlot;
    // In multiplayer only the mark is cleared; no pickup is made here and HammerDivuro stays as it
    // was.
    if (IsMultiplayer()) return;
    HammerDivuro = MakePickup(*this, pos, kDoctorsHammer, PictureRef("items/doctor_hammer"));
    AchievementManager::Earn(Achievements::DropItem);
    HammerDivuro->Get<Collider>()->SetTrigger(false);
}

void GameControllerScript::MagicallyTeleportTheHammerBack() {
    const Ref<Object> dropped = HammerDivuro ? HammerDivuro : FindObject(kDoctorsHammer);
    // Nothing on the floor and nothing in a slot means there is no hammer to return, so neither
    // the stand nor the sound is touched.
    if (!dropped && CurrentHammerSlot == kNoSlot) return;
    Destroy(dropped);
    if (const auto stand = Find<ClinicHammerTrigger>()) stand->GiveHammerBack();
    teleporter->PlaySound();
    CurrentHammerSlot = kNoSlot;
}

void GameControllerScript::TakeAwayHammer() {
    if (CurrentHammerSlot == kNoSlot) return;
    // The exchange clears the mark before Fill runs, so the label shows the emptied slot and not
    // the hammer's name. The hammer is not given back to the stand on this path.
    Fill(*this, std::exchange(CurrentHammerSlot, kNoSlot), Item::Nothing);
    hud->Get<HudScreenTextScript>()->HideHudText();
}

bool GameControllerScript::HasHammer() {
    if (CurrentHammerSlot == kNoSlot) return false;
    if (item.at(CurrentHammerSlot) == Item::Hammer) return true;
    const auto stand = Find<ClinicHammerTrigger>();
    // More than a query: it repairs a mark whose slot no longer holds a hammer. If no pickup is
    // known, or the stand already shows its hammer, the return is run, which also removes a
    // leftover pickup.
    if (!HammerDivuro || (stand && stand->Hammer->IsActiveSelf())) MagicallyTeleportTheHammerBack();
    CurrentHammerSlot = kNoSlot;
    return false;
}

// The selection.

void GameControllerScript::UpdateItemName() {
    itemText->text = itemSelected == CurrentHammerSlot
                         ? "<color=grey>Dr.</color><color=yellow> Divuro's</color> <color=grey>Hammer"
                         : itemNames.at(IdOf(SelectedItem()));
    if (PlaysStudent()) ClientSend::SendActionToOtherPlayer(format("select:{}", IdOf(SelectedItem())));
}

void GameControllerScript::UpdateItemSelection() {
    // Stops UpdateCooldowns from writing over the name of the newly selected item with a
    // countdown.
    ItemCooldownTimerHUD = false;
    itemSelect->anchoredPosition = {itemSelectOffset.at(itemSelected), HasSecondHud() ? kSecondHudSelectionY : 0};
    UpdateItemName();
}

void GameControllerScript::SelectMobileItem(int slot) {
    if (!Can_SwitchItemSlots) return;
    // Wraps at both ends: -1 becomes kSlotCount - 1, and kSlotCount becomes 0. Adding kSlotCount
    // first matters because the remainder of a negative number is negative in C++.
    itemSelected = (slot + kSlotCount) % kSlotCount;
    UpdateItemSelection();
}

void GameControllerScript::DecreaseItemSelection() {
    SelectMobileItem(itemSelected - 1);
}

void GameControllerScript::IncreaseItemSelection() {
    SelectMobileItem(itemSelected + 1);
}

void GameControllerScript::UpdateSlotKeys() {
    const PlatPlayer& input = PlatTools::GetPlatformPlayer();
    const float scroll = input.GetAxis("ItemScroll");
    if (input.GetButtonDown("ItemLeft") || scroll > 0) {
        DecreaseItemSelection();
    } else if (input.GetButtonDown("ItemRight") || scroll < 0) {
        IncreaseItemSelection();
    }
    // Comes after the scroll step and before the number keys, so a drop in the same frame acts on
    // the slot just scrolled to.
    if (input.GetButtonDown("DropItem")) DropSelected(*this);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (Input::WentDown(Key::Alpha1 + slot)) return SelectMobileItem(slot);
    }
}

// Multiplayer's cool-downs.

void GameControllerScript::UpdateCooldowns() {
    // A duration of zero or less means cool-downs are off. Otherwise all kinds of item count down
    // together, selected or not, and stop at zero.
    if (ItemCooldownDuration <= 0) return;
    for (float& seconds : ItemCooldownTimer) seconds = std::max(seconds - Time::Delta(), 0.0f);
    if (ItemCooldownTimerHUD) ShowCooldown();
}

void GameControllerScript::ShowCooldown() {
    const float seconds = ItemCooldownTimer.at(IdOf(SelectedItem()));
    // The flag lasts as long as time remains. The call that finds zero clears it and restores the
    // item name, after which UpdateCooldowns leaves the label alone.
    ItemCooldownTimerHUD = seconds > 0;
    if (ItemCooldownTimerHUD) {
        // Rounded up, so 0.2 seconds left still reads 1 and the label never claims 0 while the
        // item is blocked.
        itemText->text = format("Cooldown for {}s", CeilToInt(seconds));
    } else {
        UpdateItemName();
    }
}

}  // namespace zt
