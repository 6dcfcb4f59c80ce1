/*
 * Carries out the cheat panel's actions on characters, bell events, the player and items, and
 * keeps the mark that the run was cheated. `Awake` lines the characters up with `roll`, and one
 * index then ties together a character, its row and its label. `OnCheatEnable` reads speed, slot
 * and labels again when the panel opens. Actions that go through `MayCheat` do nothing in
 * multiplayer, while those that call `Cd` themselves only set the mark.
 */
#include "game/session/controller/CheatScript.h"

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "game/core/InputManager.h"
#include "game/core/Settings.h"
#include "game/events/RandomEvent.h"
#include "game/session/Floors.h"
#include "game/session/Roles.h"
#include "game/session/RunRules.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/player/PlayerScript.h"
#include "game/session/school/SchoolZones.h"

namespace zt {
namespace {

const Registration<CheatScript> registration{"CheatScript"};

// A further clone is refused once this many are held.
constexpr int kMostClones = 499;
constexpr float kRunningBonus = 6;
constexpr float kUsualView = 60;
// Walking at 10 gives 10 + 50 = 60, the same as `kUsualView`.
constexpr float kViewAboveSpeed = 50;
/// A free place by the elevator on each floor.
constexpr std::array<std::string_view, kFloorCount> kLandings{"ElevatorCollider", "ElevatorCollider (1)",
                                                              "ElevatorCollider (1) (up)"};

/// Marks the run as cheated. False in multiplayer, where nobody may cheat.
bool MayCheat() {
    if (IsMultiplayer()) return false;
    CheatScript::Cd();
    return true;
}

}  // namespace

void CheatScript::Describe(Fields& fields) {
    using Self = CheatScript;
    fields.Required("gc", &Self::gc).Required("roll", &Self::roll).Required("characterRow", &Self::characterRow);
    fields.Required("objectClones", &Self::objectClones).Required("speedField", &Self::speedField);
    fields.Required("itemDropdown", &Self::itemDropdown).Required("slotText", &Self::slotText);
    fields.Required("startButton", &Self::startButton).Required("endButton", &Self::endButton);
    fields.Required("chooseButton", &Self::chooseButton).Required("FOV", &Self::FOV);
    fields.Required("rulerBreakageButton", &Self::rulerBreakageButton);
    fields.State("cheated", &cheated).Readout("clonedObjects", &Self::clonedObjects);

    // `SetCharacterState` has two overloads, so the cast is needed to name the one that takes only
    // an index.
    fields.Action("SetCharacterState", static_cast<void (Self::*)(int)>(&Self::SetCharacterState));
    fields.Action("CloneCharacter", &Self::CloneCharacter).Action("DeleteAClone", &Self::DeleteAClone);
    fields.Action("ButtonDeleteClones", &Self::ButtonDeleteClones);
    fields.Action("AllowFutureClonesIntreaction", &Self::AllowFutureClonesIntreaction);
    fields.Action("StartEvent", &Self::StartEvent).Action("EndEvent", &Self::EndEvent);
    fields.Action("ChooseEvent", &Self::ChooseEvent).Action("Cd", &Self::Cd).Action("SceneLoad", &Self::SceneLoad);
    fields.Action("SetUnlimitedStamina", &Self::SetUnlimitedStamina);
    fields.Action("SetUnlimitedItems", &Self::SetUnlimitedItems).Action("SetSpeed", &Self::SetSpeed);
    fields.Action("NavigateUpOrDown", &Self::NavigateUpOrDown);
    fields.Action("SetItem", &Self::SetItem).Action("UpdateSlot", &Self::UpdateSlot);
}

void CheatScript::Awake() {
    cheated = false;
    const Ref<Object> cast = FindObject("Characters", Inactive::Include);
    // A missing character still takes a place, as null. Otherwise the later ones would move up and
    // no longer match `roll`, `kTovin` and `kVudi`.
    for (const std::string& name : roll) characters.push_back(cast ? cast->FindChild(name) : nullptr);
    enableTexts.resize(characters.size());
}

void CheatScript::Start() {
    schoolEventSystem = RandomEvent::instance;
    for (int index = 0; index < std::ssize(characters); ++index) {
        // A character that the scene lacks gets no row, and its entry in `enableTexts` stays null.
        if (characters[index]) AddRow(index);
    }
    FOV->SetValueWithoutNotify(Settings::GetBool("FOVToggle", true));
    FOV->onValueChanged.AddListener(*this, [this](bool on) {
        Settings::SetBool("FOVToggle", on);
        FitViewToSpeed();
    });
}

void CheatScript::Update() {
    if (!gc->cheatConsole->IsActiveSelf()) return;
    // Closes a panel that is still open when the game turns out to be multiplayer.
    if (IsMultiplayer()) return gc->HideCheatConsole();
    objectClones->text = format("Clones: {}", clonedObjects());
    // An event can be started or chosen only while `eventTimer` is above zero, and ended only
    // while `eventEndTimer` is. Without an event system all three buttons are off.
    startButton->interactable = chooseButton->interactable = schoolEventSystem && schoolEventSystem->eventTimer > 0;
    endButton->interactable = schoolEventSystem && schoolEventSystem->eventEndTimer > 0;
    rulerBreakageButton->interactable = gc->tovin && gc->tovin->IsActive();
}

void CheatScript::OnDestroy() {
    // The mark is static, so it would otherwise outlast this panel's scene.
    cheated = false;
}

// Called by `ShowCheatConsole`. The game can change the speed, the items and the characters while
// the panel is closed, so what it shows must be read again.
void CheatScript::OnCheatEnable() {
    speedField->SetValueWithoutNotify(FormatFloat(gc->player->walkSpeed));
    CheckForUpdateOfSlot();
    for (int index = 0; index < std::ssize(characters); ++index) Relabel(index);
}

void CheatScript::Cd() {
    cheated = true;
}

// Characters.

void CheatScript::AddRow(int index) {
    Object& row = Instantiate(*characterRow, characterRow->Parent());
    row.SetName(format("Character{}", index));
    // The copied template is hidden, and so is its copy until this call.
    row.SetActive(true);
    const Ref<Object> toggle = row.FindChild("Switch");
    // The handlers hold the index by value, so `characters` must keep its order once the rows
    // exist.
    toggle->Get<Button>()->onClick.AddListener(*this, [this, index] { SetCharacterState(index); });
    row.FindChild("Clone")->Get<Button>()->onClick.AddListener(*this, [this, index] { CloneCharacter(index); });
    enableTexts.at(index) = toggle->GetInChildren<Text>();
}

void CheatScript::Relabel(int index) {
    const Ref<Object> character = characters.at(index);
    // The game may switch a character before `Start` has made the rows. The label is then left for
    // `OnCheatEnable`.
    if (!character || !enableTexts.at(index)) return;
    const std::string name = character->Name() == "Principal of the School" ? "Principal" : character->Name();
    enableTexts.at(index)->text = (character->IsActiveSelf() ? "Disable " : "Enable ") + name;
}

// Needs a character at `index`. The row buttons meet this, as rows are made only for characters
// that were found.
void CheatScript::SetCharacterState(int index) {
    Cd();
    DestroyImmediate(characters.at(index)->Get<DisableOnLoad>());
    SetCharacterState(index, !characters.at(index)->IsActiveSelf());
}

void CheatScript::SetCharacterState(int index, bool active) {
    if (!characters.at(index)) return;
    characters.at(index)->SetActive(active);
    Relabel(index);
}

void CheatScript::CloneCharacter(int index) {
    if (!MayCheat()) return;
    if (clonedObjects() >= kMostClones) {
        // The exception is never thrown: it only carries the text to the log and to the player's
        // display.
        const std::overflow_error refusal("Cannot clone any more objects.");
        Log::Error(refusal.what());
        return InputManager::DisplayException(refusal, 1);
    }
    const Object& original = *characters.at(index);
    Object& clone = Instantiate(original, original.Position(), original.Rotation());
    // The number is the count before this clone is added, so the first copy of "Baker" becomes
    // "Baker(C.0)". After a deletion a number can come up again, so these names are not unique.
    if (!ClonesInteract) clone.SetName(format("{}(C.{})", original.Name(), clonedObjects()));
    // The original may be switched off, and its copy would be too.
    clone.SetActive(true);
    ObjectCloned.emplace_back(clone);
}

void CheatScript::ButtonDeleteClones() {
    StartRoutine(DeleteAllClones());
}

Routine CheatScript::DeleteAllClones() {
    Cd();
    Log::Info("Deleting all clones...");
    // Removes one clone a frame to spread the work: 499 clones take 499 frames. A clone made
    // meanwhile is removed as well, because the loop ends only when the list is empty.
    while (!ObjectCloned.empty()) {
        DeleteAClone();
        co_await NextFrame();
    }
    Log::Info("Done!");
}

void CheatScript::DeleteAClone() {
    if (ObjectCloned.empty()) return;
    Destroy(ObjectCloned.front());
    ObjectCloned.pop_front();
}

void CheatScript::AllowFutureClonesIntreaction(bool value) {
    // Read when a clone is made, so existing clones keep the names they have.
    ClonesInteract = value;
}

// Bell events.

void CheatScript::StartEvent() {
    // `MayCheat` is asked first, so the run is marked even in a scene without an event system.
    if (MayCheat() && schoolEventSystem) schoolEventSystem->eventTimer = 0;
}

void CheatScript::EndEvent() {
    if (MayCheat() && schoolEventSystem) schoolEventSystem->StopEventNOW();
}

void CheatScript::ChooseEvent(int index) {
    if (MayCheat() && schoolEventSystem) schoolEventSystem->ChooseEvent(index);
}

// The player.

void CheatScript::SetUnlimitedStamina(bool value) {
    // The switch means unlimited, the field means that stamina is used up, hence the negation.
    if (MayCheat()) gc->player->useStamina = !value;
}

void CheatScript::SetUnlimitedItems(bool value) {
    if (MayCheat()) gc->infiniteItems = value;
}

void CheatScript::SetSpeed(const std::string& text) {
    // An emptied field counts as 1. Text that is no number changes no speed, yet the run is
    // marked, since `MayCheat` is asked before `speed` is checked.
    const std::optional<float> speed = ParseFloat(text.empty() ? "1" : text);
    if (!MayCheat() || !speed) return;
    gc->player->walkSpeed = *speed;
    // Entering "10" gives a walking speed of 10 and a running speed of 16.
    gc->player->runSpeed = *speed + kRunningBonus;
    if (IsFOVEnabled()) FitViewToSpeed();
}

bool CheatScript::IsFOVEnabled() const {
    return FOV->IsOn();
}

void CheatScript::FitViewToSpeed() {
    // Switching the option off brings back the usual view, whatever the speed.
    Camera::Main()->fieldOfView = IsFOVEnabled() ? gc->player->walkSpeed + kViewAboveSpeed : kUsualView;
}

void CheatScript::NavigateUpOrDown(bool up) {
    Cd();
    // The clamp keeps the floor within `kLandings`. On floor 1, going down gives 0, which becomes
    // 1, so the player is moved to the landing of the same floor.
    const int floor = std::clamp(FloorOf(gc->player->Position().y) + (up ? 1 : -1), 1, kFloorCount);
    if (const Ref<Object> landing = FindObject(kLandings.at(floor - 1), Inactive::Include)) {
        // The landing supplies only the place on the plan; the height comes from the floor.
        gc->player->SetPosition(WithY(landing->Position(), StandingHeightOn(floor)));
    }
}

void CheatScript::SceneLoad(const std::string& name) {
    // The open panel has stopped time, so it is set running before the scene changes.
    SetTimeStopped(false);
    Scenes::Load(name);
}

// Items.

void CheatScript::SetItem(Item item) {
    Cd();
    gc->GetItem(slot, item);
}

void CheatScript::UpdateSlot(int id) {
    // The dropdown's places are the item numbers, so `Item::Soda` selects place 4. It is set
    // without notifying, so that looking at a slot is not taken for choosing an item.
    itemDropdown->SetValueWithoutNotify(IdOf(gc->item.at(id)));
    slot = id;
    // Slots count from 0 in the code and from 1 for the player.
    slotText->text = format("Item in slot {}", slot + 1);
}

void CheatScript::CheckForUpdateOfSlot() {
    UpdateSlot(slot);
}

void CheatScript::SetOptions(const std::vector<std::string>& names) {
    itemDropdown->options = names;
}

}  // namespace zt
