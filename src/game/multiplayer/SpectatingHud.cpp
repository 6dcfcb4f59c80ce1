/*
 * Runs the screen of an onlooker: it picks a player, finds the matching figure in the scene and
 * shows the name, the item held and the progress of the game. A choice passes from
 * SpectateAvailablePerson or SpectateBy to Watch, which records index and actor, and on to
 * UpdateSpectatingDetails, which turns the actor into focus and PlayerSlotManager. Update handles
 * input and counters, while FixedUpdate handles the item, the figure's visibility and a focus that
 * has vanished. When no uncaptured player is left, the "Starter" scene loads.
 */
#include "game/multiplayer/SpectatingHud.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/input/Gamepads.h"
#include "engine/input/Input.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/Platforms/PlatPlayer.h"
#include "game/Platforms/PlatTools.h"
#include "game/characters/Zude.h"
#include "game/core/InputManager.h"
#include "game/multiplayer/AnimationOnWalk.h"
#include "game/multiplayer/Client.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/multiplayer/NameLabel.h"
#include "game/session/Item.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<SpectatingHud> registration{"SpectatingHud"};

constexpr std::string_view kModelPrefix = "EMP_";
constexpr std::string_view kTovin = "Tovin";
constexpr float kSecondHudFont = 22.5f;
/// The inputs that pick another player, which shift the items while one plays.
constexpr std::string_view kBack = "ItemLeft";
constexpr std::string_view kNext = "ItemRight";
/// The pad's button for the view, which has no other use while watching.
constexpr Key kPadView = KeyOf(PadButton::Y);

Ref<Client> TheClient() {
    const Ref<MultiplayerManager> manager = MultiplayerManager::instance;
    return manager ? manager->client : nullptr;
}

// Without a position the text stays where it is, and without a Rect only the font size changes.
void Place(Text& text, Vec2 size, std::optional<Vec2> at) {
    if (const Ref<Rect> rect = text.object.Get<Rect>()) {
        rect->sizeDelta = size;
        if (at) rect->anchoredPosition = *at;
    }
    text.fontSize = kSecondHudFont;
}

}  // namespace

void SpectatingHud::Describe(Fields& fields) {
    using Self = SpectatingHud;
    fields.Required("Notebooks", &Self::Notebooks).Required("Exits", &Self::Exits).Optional("gc", &Self::gc);
    fields.Required("SpectatingPerson", &Self::SpectatingPerson)
        .Required("ThirdPersonArrows", &Self::ThirdPersonArrows);
    fields.Optional("PauseButton", &Self::PauseButton).Optional("NotebookIcon", &Self::NotebookIcon);
    fields.Optional("ExitIcon", &Self::ExitIcon).Required("ItemSlot", &Self::ItemSlot);
    fields.Required("PerspectiveButton", &Self::PerspectiveButton).Required("ItemText", &Self::ItemText);
    fields.Optional("FirstPerson", &Self::FirstPerson).Optional("SpectatingAngle", &Self::SpectatingAngle);
    fields.Optional("Hints", &Self::Hints).State("CurrentlySpectating", &Self::CurrentlySpectating);
    fields.State("CurrentlySpectating_Index", &Self::CurrentlySpectating_Index);
    fields.Action("SpectateAvailablePerson", &Self::SpectateAvailablePerson);
    fields.Action("SpectateNext", &Self::SpectateNext).Action("SpectateBack", &Self::SpectateBack);
    fields.Action("ToggleFirstPerson", &Self::ToggleFirstPerson).Action("SetAngle", &Self::SetAngle);
    fields.Action("Turn", &Self::Turn);
    fields.Action("UpdateSpectatingDetails", &Self::UpdateSpectatingDetails);
}

void SpectatingHud::Awake() {
    if (!gc) gc = Find<GameControllerScript>();
    if (PauseButton) PauseButton->SetActive(InputManager::usingTouch());
    // The onlooker still has a body in the game, so it is parked and barred from using items
    // before the first player is chosen.
    gc->player->SetPosition(kParking);
    gc->Can_UseItems = false;
    SpectateAvailablePerson();
    // Her class would call an onlooker who can never come.
    if (gc->mrsZude) {
        if (const Ref<Zude> zude = gc->mrsZude->Get<Zude>()) zude->angry = false;
        gc->player->onClassroom = true;
    }
    // The controller keeps its own references to the icons, so they are pointed at the ones on
    // this HUD.
    if (NotebookIcon) gc->NotebookIcon = NotebookIcon;
    if (ExitIcon) gc->ExitIcon = ExitIcon;
    if (gc->HasSecondHud()) FitSecondHud();
}

std::string SpectatingHud::HintText() const {
    const PlatPlayer& input = PlatTools::GetPlatformPlayer();
    return format("{} / {}: another player    1 / 3: first or third person{}", input.GetKeyName(kBack),
                  input.GetKeyName(kNext), FirstPerson ? "" : "    arrows or drag: turn");
}

void SpectatingHud::FitSecondHud() const {
    if (NotebookIcon) NotebookIcon->object.SetActive(true);
    Place(*Notebooks, {177.08f, 34.871f}, Vec2{139.24f, -24.07f});
    Place(*Exits, {200, 50}, Vec2{150.3f, -65.3f});
}

std::vector<RoomPlayer> SpectatingHud::GetUncapturedPlayers() const {
    const Ref<Client> client = TheClient();
    if (!client || !client->service.IsConnected()) return {};
    std::vector<RoomPlayer> players = client->service.OtherPlayers();
    // A player without an entry is left out too, not just a captured one. If 2 maps to false, 3 to
    // true and 4 is missing, only 2 can be watched.
    std::erase_if(players, [&](const RoomPlayer& player) {
        const auto entry = client->CapturedPeople.find(player.actor);
        return entry == client->CapturedPeople.end() || entry->second;
    });
    return players;
}

std::optional<int> SpectatingHud::Wrap(int index, int by, size_t count) {
    if (count == 0) return std::nullopt;
    const int size = static_cast<int>(count);
    // The remainder of a negative number is negative in C++, hence the second step: from 0 back by
    // 1 among 3 gives -1, then 2. An index left over from a longer list is brought into range as
    // well.
    return ((index + by) % size + size) % size;
}

void SpectatingHud::ShowFocusBody(bool shown) const {
    // PlayerSlotManager is empty while Tovin is watched, so his body is never switched here; for
    // the others the first child counts as the body.
    if (!focus || !PlayerSlotManager) return;
    if (focus->ChildCount() > 0) focus->Child(0).SetActive(shown);
}

void SpectatingHud::ShowFocusLabel(bool shown) const {
    if (!focus || !PlayerSlotManager) return;
    if (const Ref<NameLabel> label = focus->GetInChildren<NameLabel>(Inactive::Include)) label->object.SetActive(shown);
}

void SpectatingHud::SpectateAvailablePerson() {
    // The old figure gets its body and label back while focus still points to it; after the change
    // nothing here would reach it.
    ShowFocusBody(true);
    ShowFocusLabel(true);
    const std::vector<RoomPlayer> players = GetUncapturedPlayers();
    if (players.empty()) return Scenes::Load("Starter");
    Watch(0, players.front());
}

void SpectatingHud::SpectateBy(int by) {
    ShowFocusBody(true);
    ShowFocusLabel(true);
    const std::vector<RoomPlayer> players = GetUncapturedPlayers();
    // The list is built afresh, so the index steps through those uncaptured now, who may differ
    // from those at the last choice.
    const std::optional<int> index = Wrap(CurrentlySpectating_Index, by, players.size());
    // An empty list is left to SpectateAvailablePerson, which then loads the other scene.
    if (!index) return SpectateAvailablePerson();
    Watch(*index, players.at(static_cast<size_t>(*index)));
}

void SpectatingHud::Watch(int index, const RoomPlayer& player) {
    CurrentlySpectating_Index = index;
    CurrentlySpectating = player.actor;
    UpdateSpectatingDetails();
}

void SpectatingHud::UpdateSpectatingDetails() {
    try {
        gc->player->SetPosition(kParking);
    } catch (const std::exception&) {
        // The body may already be gone with the school; the view does not need it.
    }
    const Ref<Client> client = TheClient();
    // The conditional yields a temporary list, which the const reference keeps alive until the
    // method ends.
    const std::vector<RoomPlayer>& room = client ? client->service.Room().players : std::vector<RoomPlayer>{};
    const auto watched = std::ranges::find(room, CurrentlySpectating, &RoomPlayer::actor);
    // Catches a watched player who has left the room. A missing client gives an empty list and
    // also ends here, so client can be used freely below.
    if (watched == room.end()) return SpectateAvailablePerson();
    SpectatingPerson->text = watched->nickname;
    if (watched->actor == client->CurrentActor_Tovin) {
        // He may be hidden on this machine, and still be the one to follow.
        focus = FindObject(kTovin, Inactive::Include);
        // Left empty on purpose: FixedUpdate then shows an empty slot, and the body and label are
        // not touched.
        PlayerSlotManager = nullptr;
    } else {
        // A user id of "abc" is looked up as "EMP_abc". If no such object is found, focus stays
        // empty and the next FixedUpdate chooses again.
        focus = FindObject(std::string(kModelPrefix) + watched->userId);
        PlayerSlotManager = focus ? focus->GetInChildren<AnimationOnWalk>(Inactive::Include) : nullptr;
    }
}

void SpectatingHud::Update() {
    const bool second = gc->HasSecondHud();
    // The second HUD shows bare numbers, "3/7" where the other reads "3/7 Notebooks".
    Notebooks->text = format("{}/{}{}", gc->notebooks, gc->maxNotebooks, second ? "" : " Notebooks");
    Exits->text = format("{}/4{}", gc->exitsReached, second ? "" : " Exits");
    // The exits appear once the notebooks are complete, and nothing here hides them again.
    if (gc->notebooks >= gc->maxNotebooks) {
        Exits->object.SetActive(true);
        if (second && ExitIcon) ExitIcon->object.SetActive(true);
    }
    if (Input::WentDown(Key::Alpha1)) FirstPerson = true;
    if (Input::WentDown(Key::Alpha3)) FirstPerson = false;
    if (Input::WentDown(kPadView)) ToggleFirstPerson();
    const PlatPlayer& input = PlatTools::GetPlatformPlayer();
    if (input.GetButtonDown(kBack)) SpectateBack();
    if (input.GetButtonDown(kNext)) SpectateNext();
    // Written after the input above, so the button and the arrows match a view changed in this
    // same frame.
    PerspectiveButton->text = FirstPerson ? "1" : "3";
    ThirdPersonArrows->SetActive(!FirstPerson);
    // Only the view from behind turns.
    if (Hints && !InputManager::usingTouch()) Hints->text = HintText();
}

void SpectatingHud::ToggleFirstPerson() {
    FirstPerson = !FirstPerson;
    PerspectiveButton->text = FirstPerson ? "1" : "3";
}

void SpectatingHud::FixedUpdate() {
    // The figure can disappear between two steps, for example when its player leaves; another is
    // then picked before anything reads it.
    if (!focus) return SpectateAvailablePerson();
    if (!PlayerSlotManager) {
        ItemSlot->image = PictureOf(Item::Nothing);
        ItemText->text = "";
        return;
    }
    // An id that matches no item is shown as an empty slot.
    const Item item = ItemFromId(PlayerSlotManager->CurrentItemSlot).value_or(Item::Nothing);
    ItemSlot->image = PictureOf(item);
    const std::vector<std::string>& names = gc->GetItemNames();
    const auto id = static_cast<size_t>(IdOf(item));
    // The controller's list of names goes first; an item beyond its end falls back on the name in
    // its own data.
    ItemText->text = id < names.size() ? names[id] : std::string(InfoOf(item).name);
    // Repeated in each step because changing the view only sets FirstPerson. The body is hidden in
    // first person, where the camera sits at its eyes.
    ShowFocusBody(!FirstPerson);
    // The display names him; from behind, in a narrow hall, his label would stand huge across the view.
    ShowFocusLabel(false);
}

}  // namespace zt
