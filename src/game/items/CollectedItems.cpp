/*
 * Lets the player choose stored prizes for the next run. Start loads the list, Update redraws the
 * current page from it every frame, and Toggle edits the choice. The choice is static, so it
 * outlives the panel until HandOver moves it into the slots of the new run. Prizes leave the
 * stored list only at that point, so choosing one costs nothing by itself.
 */
#include "game/items/CollectedItems.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/CollectedItems.h"
#include "game/session/controller/GameControllerScript.h"

namespace zt {
namespace {

const Registration<CollectedItems> registration{"CollectedItems"};

struct Look {
    Color normal, highlighted, label, outline;
};

const Look kRegular{kWhite, *Color::FromHtml("#f5f5f5"), kBlack, kClear};
const Look kChosen{{0, 1, 1, 1}, *Color::FromHtml("#14a1a8"), kWhite, kBlack};

}  // namespace

void CollectedItems::Describe(Fields& fields) {
    using Self = CollectedItems;
    fields.Required("itemButtons", &Self::itemButtons).Required("noItems", &Self::noItems);
    fields.Required("pageNextButton", &Self::pageNextButton).Required("pageBackButton", &Self::pageBackButton);
    fields.Required("pageNumber", &Self::pageNumber).Required("itemsUsed", &Self::itemsUsed);
    fields.Action("Toggle", &Self::Toggle).Action("NextPage", &Self::NextPage);
    fields.Action("PreviousPage", &Self::PreviousPage);
}

void CollectedItems::HandOver(GameControllerScript& gc) {
    int slot = 0;
    // The exchange empties the choice before the loop, so a second call hands over nothing. Slots
    // are filled from 0 in the order of choosing.
    for (const CollectedItemToBeUsed& chosen : std::exchange(itemIdsToUse, {})) {
        gc.HasUsedCollectedItems = true;
        gc.GetItem(slot++, chosen.id);
        RemoveItemCollected(IdOf(chosen.id));
    }
}

void CollectedItems::Start() {
    // The static choice may remain from an earlier visit, and its entries are places in a list
    // that is about to be rebuilt.
    itemIdsToUse.clear();
    for (const int id : CompactCollectedItems(kItemCount - 1)) collectedItems.push_back(ItemFromId(id).value());
    noItems->SetActive(collectedItems.empty());
    if (collectedItems.empty()) Get<Animator>()->SetTrigger("dontanimate");
    // The pager shows only when the prizes fill more than a page, and the count only when there are any.
    const bool severalPages = std::ssize(collectedItems) > std::ssize(itemButtons);
    for (Object* pager : {&pageBackButton->object, &pageNextButton->object, &pageNumber->object}) {
        pager->SetActive(severalPages);
    }
    itemsUsed->object.SetActive(!collectedItems.empty());
}

void CollectedItems::Update() {
    const int pageSize = static_cast<int>(itemButtons.size());
    for (int button = 0; button < pageSize; ++button) ShowButton(button);
    pageBackButton->interactable = page > 1;
    // With 10 buttons and 20 prizes, page 1 gives 10 < 20 and page 2 gives 20 < 20, so page 2 is
    // the last. NextPage and PreviousPage check no bounds themselves and rely on these two flags.
    pageNextButton->interactable = page * pageSize < std::ssize(collectedItems);
    pageNumber->text = std::to_string(page);
    itemsUsed->text = format("Used {} of {}", itemIdsToUse.size(), kSlotCount);
}

void CollectedItems::Toggle(int button) {
    const int entry = EntryOn(button);
    if (IsChosen(entry)) {
        // Matched by place and not by item, so two copies of the same prize can be chosen
        // separately. Later choices move up a slot when an earlier one is taken back.
        std::erase_if(itemIdsToUse, [&](const CollectedItemToBeUsed& chosen) { return chosen.collectedId == entry; });
    } else if (itemIdsToUse.size() < kSlotCount) {
        // Once every slot has a choice, further presses on unchosen entries do nothing, which
        // keeps HandOver within the slots.
        itemIdsToUse.push_back({collectedItems.at(entry), entry});
    }
}

void CollectedItems::NextPage() {
    ++page;
}

void CollectedItems::PreviousPage() {
    --page;
}

int CollectedItems::EntryOn(int button) const {
    // Pages count from 1 and buttons from 0: with 10 buttons, button 3 on page 2 is entry 13.
    return (page - 1) * static_cast<int>(itemButtons.size()) + button;
}

bool CollectedItems::IsChosen(int entry) {
    return std::ranges::count(itemIdsToUse, entry, &CollectedItemToBeUsed::collectedId) > 0;
}

void CollectedItems::ShowButton(int button) const {
    Button& widget = *itemButtons.at(button);
    const int entry = EntryOn(button);
    widget.object.SetActive(entry < std::ssize(collectedItems));
    // On the last page the spare buttons have no entry, and the lookup below would throw for them.
    if (!widget.object.IsActiveSelf()) return;

    const Item item = collectedItems.at(entry);
    const Look& look = IsChosen(entry) ? kChosen : kRegular;
    widget.Get<Image>()->color = widget.IsHovered() ? look.highlighted : look.normal;
    widget.object.Child(0).Get<Image>()->image = PictureOf(item);
    Text& label = *widget.object.Child(1).Get<Text>();
    label.text = InfoOf(item).name;
    label.color = look.label;
    label.outline = look.outline;
}

}  // namespace zt
