/*
 * Holds the game stopped while its menu is open, and passes each entry on at once to the
 * controller, the head teacher or the objects of the scene. Awake gathers the notebooks and
 * pickups that the later counts are cut from, Update keeps time stopped, and Play hides the menu
 * and lets time and the mouse go. The text handlers share two readers, whose empty result means
 * that the old setting stays.
 */
#include "game/modes/CustomSettings.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "engine/ui/TextField.h"
#include "game/characters/TovinScript.h"
#include "game/events/RandomEvent.h"
#include "game/items/PickupScript.h"
#include "game/modes/ModeDetector.h"
#include "game/session/RunRules.h"
#include "game/session/controller/CheatScript.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/school/NotebookScript.h"
#include "game/session/school/RollTrigger.h"
#include "game/session/school/SchoolZones.h"

namespace zt {
namespace {

const Registration<CustomSettings> registration{"CustomSettings"};

constexpr int kFewestNotebooks = 2;
constexpr int kUsualNotebooks = 7;
constexpr int kMostNotebooks = 9;
constexpr float kUsualTempAnger = 0.25f;
constexpr float kUsualSpeed = 70;

/// An empty, negative or half-typed number counts as the usual one.
std::optional<float> ReadDecimal(const std::string& text, float usual) {
    // "1." is taken as a number still being typed and gives the usual value, until "1.5" is there
    // to be parsed.
    return text.empty() || text.starts_with('-') || text.ends_with('.') ? usual : ParseFloat(text);
}

/// The field is made to show the count, where that is not what was typed.
std::optional<int> ReadCount(TextField& field, const std::string& text, int fewest, int usual, int most) {
    // The field is left empty here, so that the player can clear it before typing another number.
    if (text.empty()) return usual;
    const std::optional<int> typed = text.starts_with('-') ? usual : ParseInt(text);
    if (!typed) return std::nullopt;
    const int count = std::clamp(*typed, fewest, most);
    // With a most of 9, typing 12 gives 9 and rewrites the field as 9. A lone "-" does not parse,
    // so it is replaced by the usual count. The field is set without notice, so that the
    // correction does not come back as new input.
    if (count != ParseInt(text)) field.SetValueWithoutNotify(std::to_string(count));
    return count;
}

}  // namespace

void CustomSettings::Describe(Fields& fields) {
    using Self = CustomSettings;
    fields.Required("gc", &Self::gc).Required("characters", &Self::characters);
    fields.Required("field", &Self::field).Required("itemField", &Self::itemField);
    fields.Action("Play", &Self::Play).Action("RandomEvents", &Self::RandomEvents);
    fields.Action("SetCharacterState", &Self::SetCharacterState).Action("SetMaxNotebooks", &Self::SetMaxNotebooks);
    fields.Action("SetTovinAnger", &Self::SetTovinAnger).Action("SetTempTovinAnger", &Self::SetTempTovinAnger);
    fields.Action("SetSpeed", &Self::SetSpeed).Action("SetItemCount", &Self::SetItemCount);
}

void CustomSettings::Awake() {
    notebooks = NotebooksInOrder();
    items = FindAll<PickupScript>();
    itemField->SetValueWithoutNotify(std::to_string(items.size()));
    Audio::SetListenerPaused(true);
    gc->cheatConsoleActive = true;
    ForbidSaving(*gc);
    if (const auto roll = Find<RollTrigger>()) Destroy(roll->object);
    gc->UnlockMouse();
}

void CustomSettings::Update() {
    // Repeated in each update, so that time started by other code does not run on behind the menu.
    SetTimeStopped(true);
    CheatScript::cheated = true;
}

void CustomSettings::OnDisable() {
    // Undoes the pause from Awake. Play does not touch the listener itself and relies on this
    // being called when it hides the menu.
    Audio::SetListenerPaused(false);
}

void CustomSettings::Play() {
    object.SetActive(false);
    gc->cheatConsoleActive = false;
    gc->LockMouse();
    SetTimeStopped(false);
}

void CustomSettings::RandomEvents(bool value) {
    value ? RandomEvent::instance->ResumeRandomEvents() : RandomEvent::instance->PauseRandomEvents();
}

void CustomSettings::SetCharacterState(int character) {
    // The stored component is the toggle's memory: empty means that the character takes part. An
    // index outside the array throws.
    Ref<DisableOnLoad>& keepOff = disableOnLoads.at(character);
    if (!keepOff) {
        keepOff = characters.at(character)->Add<DisableOnLoad>();
        return;
    }
    // Destroyed at once, so that it is gone before the character is switched on, and the reference
    // tests empty at the next toggle.
    DestroyImmediate(keepOff);
    // The head teacher waits for the chase.
    if (character != CheatScript::kTovin) characters.at(character)->SetActive(true);
}

void CustomSettings::SetMaxNotebooks(const std::string& text) {
    const std::optional<int> count = ReadCount(*field, text, kFewestNotebooks, kUsualNotebooks, kMostNotebooks);
    if (!count) return;
    gc->maxNotebooks = *count;
    gc->UpdateNotebookCount();
    KeepFirstOf(notebooks, *count);
}

void CustomSettings::SetTovinAnger(const std::string& text) {
    if (const auto anger = ReadDecimal(text, 1)) gc->tovinScrpt->angerMultiplier = *anger;
}

void CustomSettings::SetTempTovinAnger(const std::string& text) {
    if (const auto anger = ReadDecimal(text, kUsualTempAnger)) {
        // The field is in units of the usual 0.25, while the head teacher takes a factor: 0.5
        // gives 2, and an empty field gives 1.
        gc->tovinScrpt->tempAngerMultiplier = *anger / kUsualTempAnger;
    }
}

void CustomSettings::SetSpeed(const std::string& text) {
    if (const auto speed = ReadDecimal(text, kUsualSpeed)) gc->tovinScrpt->speed = *speed;
}

void CustomSettings::SetItemCount(const std::string& text) {
    const int all = static_cast<int>(items.size());
    // The number of pickups found in Awake is both the usual count and the most, so an empty field
    // asks for all of them, and 0 is allowed.
    if (const auto count = ReadCount(*itemField, text, 0, all, all)) KeepFirstOf(items, *count);
}

}  // namespace zt
