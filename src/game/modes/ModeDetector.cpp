/*
 * Picks one set-up by the chosen variant and applies it to the school's objects, its controller,
 * the player and the characters. The NULL variant is handled in Awake by switching its manager on;
 * the others go through the chain in Start, where the first match ends the search. The set-ups
 * share helpers: SkipWelcome drops the opening, KeepOff removes a character by its place in the
 * cheat panel, and Hide takes away an object by name. Multiplayer leaves both methods at once.
 */
#include "game/modes/ModeDetector.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/characters/Clinic.h"
#include "game/characters/TovinScript.h"
#include "game/characters/Zude.h"
#include "game/core/Settings.h"
#include "game/events/RandomEvent.h"
#include "game/items/PickupScript.h"
#include "game/saves/SaveSystemStopper.h"
#include "game/session/Roles.h"
#include "game/session/RunRules.h"
#include "game/session/controller/CheatScript.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/doors/SwingingDoor.h"
#include "game/session/elevators/ElevatorScript.h"
#include "game/session/player/PlayerScript.h"
#include "game/session/school/NotebookScript.h"
#include "game/session/school/SchoolZones.h"

namespace zt {
namespace {

const Registration<ModeDetector> modeDetector{"ModeDetector"};
const Registration<NonSchoolMode> nonSchoolMode{"NonSchoolMode"};

constexpr std::string_view kFirstMachineNotebook = "NoQuizNotebook";
constexpr std::string_view kSecondMachineNotebook = "NoQuizNotebook2";
constexpr std::string_view kSaveButton = "SaveButton";

// Places in the cheat panel's list.
constexpr int kPrincipal = 2;
constexpr int kRavozu = 11;
constexpr int kLastCharacter = 13;

constexpr Vec3 kChallengeStart{5, 4, 0};
constexpr int kPrincipalClones = 8;
constexpr Color kSpentStaminaColor{150 / 255.0f, 10 / 255.0f, 0, 1};

/// Besides what the party makes presents of, the stealthy run takes the doctor's hammer away.
constexpr std::string_view kHammer = "Pickup_HammerDivuroOrigin";

// A name that isn't found is passed over, so the set-ups also work in a school without that
// object.
void Hide(std::string_view name) {
    if (const Ref<Object> found = FindObject(name)) found->SetActive(false);
}

void HideMachineNotebooks() {
    Hide(kFirstMachineNotebook);
    Hide(kSecondMachineNotebook);
}

// The same name is looked up once for each copy, three times for the apples. This relies on a
// changed pickup no longer answering to its old name; otherwise one pickup would be changed again
// and again.
void ChangeToStealthItems() {
    for (const auto& [name, count] : kHelpfulPickups) {
        for (int changed = 0; changed < count; ++changed) {
            if (const Ref<Object> pickup = FindObject(name)) ChangeItem(*pickup);
        }
    }
    if (const Ref<Object> hammer = FindObject(kHammer)) ChangeItem(*hammer);
}

/// Only the first eight can go, so fewer than `count` may.
void HideRandomNotebooks(Refs<NotebookScript> notebooks, int count) {
    constexpr size_t kCandidates = 8;
    // The list is a copy, so cutting it down doesn't touch the caller's. The minimum keeps resize
    // from adding empty references to a short list.
    notebooks.resize(std::min(notebooks.size(), kCandidates));
    const auto canGo = [](const Ref<NotebookScript>& notebook) {
        return notebook->object.IsActive() && notebook->notebookType != "Math" && notebook->notebookType != "Questions";
    };
    // Picks are repeated until one can go, so the check for a remaining candidate is what ends the
    // loop once only quizzes that must stay or hidden ones are left. It also keeps an empty list
    // from being drawn from.
    while (count > 0 && std::ranges::any_of(notebooks, canGo)) {
        const Ref<NotebookScript> notebook = Random::PickRounded(notebooks);
        if (!canGo(notebook)) continue;
        notebook->object.SetActive(false);
        --count;
    }
}

}  // namespace

void ChangeItem(Object& pickup) {
    TurnPickupInto(pickup, Random::Rounded(0, 1) == 0 ? Item::ChalkEraser : Item::SecretFormula);
}

void ForbidSaving(GameControllerScript& gc) {
    gc.object.Add<DisableSaveSystem>();
    // Hidden objects are searched too, so the button is found even when its object is already
    // inactive.
    if (const Ref<Object> button = FindObject(kSaveButton, Inactive::Include)) button->SetActive(false);
}

void ModeDetector::Describe(Fields& fields) {
    // The set-ups use these two without a check, while the optional managers are tested before
    // they are switched on.
    fields.Required("gc", &ModeDetector::gc).Required("customMenu", &ModeDetector::customMenu);
    fields.Optional("FTManager", &ModeDetector::FTManager).Optional("NULLManager", &ModeDetector::NULLManager);
}

void ModeDetector::Awake() {
    if (IsMultiplayer() || !IsVariant("NULL") || !NULLManager) return;
    Hide(kSecondMachineNotebook);
    NULLManager->SetActive(true);
}

std::vector<std::string_view> ModeDetector::NamesLookedUp() {
    std::vector<std::string_view> names{kFirstMachineNotebook, kSecondMachineNotebook, kSaveButton};
    // A name is repeated by its count, so the 17 pairs give 27 entries; with the three names above
    // and the hammer the list holds 31. A new lookup by name in a set-up belongs here too.
    for (const auto& [name, count] : kHelpfulPickups) names.insert(names.end(), count, name);
    names.push_back(kHammer);
    return names;
}

void ModeDetector::Start() {
    if (IsMultiplayer()) return;
    if (IsVariant("Custom")) return SetUpCustom();
    if (IsVariant("Random")) return SetUpRandom();
    if (IsVariant("FT")) return SetUpParty();
    if (IsVariant("Stealthy")) return SetUpStealthy();
    if (IsVariant("Grapple")) return SetUpGrapple();
    if (IsVariant("Speedy")) return SetUpSpeedy();
    // Other modes with the normal variant keep their school as it is. The story hides both machine
    // notebooks, where several variants hide only the second.
    if (IsVariant("Normal") && Settings::GetString("CurrentMode", "") == kStoryMode) HideMachineNotebooks();
}

void ModeDetector::SetUpCustom() const {
    customMenu->SetActive(true);
    CheatScript::cheated = true;
    HideMachineNotebooks();
}

void ModeDetector::SetUpRandom() const {
    CheatScript::cheated = true;
    ForbidSaving(*gc);
    TovinScript& tovin = *gc->tovinScrpt;
    tovin.angerMultiplier = Random::Float(1, 3);
    tovin.tempAngerMultiplier = Random::Float(1, 3);
    tovin.speed = Random::Float(70, 80);

    const Refs<NotebookScript> notebooks = NotebooksInOrder();
    const int count = static_cast<int>(notebooks.size());
    // Between three and eight, and never more than there are when at least three exist. With ten
    // notebooks and a draw of five, the other five are to be hidden.
    gc->maxNotebooks = Random::Rounded(3, std::min(count, 8));
    gc->UpdateNotebookCount();
    HideRandomNotebooks(notebooks, count - gc->maxNotebooks);

    const Refs<PickupScript> pickups = FindAll<PickupScript>();
    // At least one pickup stays: with 20 of them a draw of 0 keeps the first and a draw of 19
    // keeps them all.
    KeepFirstOf(pickups, 1 + Random::Rounded(0, static_cast<int>(pickups.size()) - 1));
}

void ModeDetector::SetUpParty() const {
    Hide(kSecondMachineNotebook);
    if (FTManager) FTManager->SetActive(true);
}

void ModeDetector::SetUpStealthy() const {
    SkipWelcome();
    // An infinite amount, which no countdown can use up.
    gc->player->ResetGuilt("sneaking", kInfinity);
    ElevatorScript::U(true);
    Hide(kSecondMachineNotebook);
    ChangeToStealthItems();
    // The last place is included, so 0 to 13 without the principal makes 13 characters kept off.
    for (int character = 0; character <= kLastCharacter; ++character) {
        if (character != kPrincipal) KeepOff(character);
    }
    // The clones join the principal whom the loop above spared.
    for (int clone = 0; clone < kPrincipalClones; ++clone) gc->cheatingConsole->CloneCharacter(kPrincipal);
}

void ModeDetector::SetUpGrapple() const {
    gc->GetItem(0, Item::GrapplingHook);
    PlayerScript& player = *gc->player;
    // With both speeds at zero the player can't walk, which leaves the hook from the first slot to
    // get around with.
    player.walkSpeed = player.runSpeed = player.staminaRate = 0;
    player.stamina = -5;
    gc->warning->color = kSpentStaminaColor;
    Hide(kSecondMachineNotebook);
    KeepOff(kRavozu);
}

void ModeDetector::SetUpSpeedy() const {
    // Set before the count is updated, so that the display is refreshed with the new number.
    gc->maxNotebooks = 9;
    gc->UpdateNotebookCount();
    SkipWelcome();
    gc->player->walkSpeed = 70;
    gc->player->runSpeed = 100;
    gc->tovin->SetActive(true);
    gc->tovinScrpt->GetAngry(99, true);
    // Starts one past Tovin, who has to stay for the chase, and leaves those placed before him
    // alone.
    for (int character = CheatScript::kTovin + 1; character <= kLastCharacter; ++character) KeepOff(character);
    // SkipWelcome disables the stand's component, but the hammer is a separate object that has to
    // be hidden itself.
    if (const auto stand = Find<ClinicHammerTrigger>()) stand->Hammer->SetActive(false);
}

void ModeDetector::SkipWelcome() const {
    ForbidSaving(*gc);
    gc->spoopMode = true;
    gc->tovinTutor->SetActive(false);
    // Muting, unlike stopping, also silences music that is started later.
    gc->schoolMusic->mute = gc->learnMusic->mute = true;
    gc->player->SetPosition(kChallengeStart);
    gc->MrsZudeNPC->timerText->text.clear();
    RandomEvent::instance->PauseRandomEvents();
    for (const Ref<SwingingDoor>& door : FindAll<SwingingDoor>()) door->SkipRequirement = true;
    if (const auto clinic = Find<ClinicRoom>()) clinic->SetEnabled(false);
    if (const auto stand = Find<ClinicHammerTrigger>()) stand->SetEnabled(false);
}

void ModeDetector::KeepOff(int character) const {
    gc->cheatingConsole->SetCharacterState(character, false);
    // The list must reach this place, as at() throws beyond its end; an empty entry within it is
    // skipped.
    if (const Ref<Object> figure = gc->cheatingConsole->characters.at(character)) figure->Add<DisableOnLoad>();
}

void NonSchoolMode::Start() {
    // The same key that ModeDetector compares with the story mode, so the value written here stays
    // until another mode is set.
    Settings::SetString("CurrentMode", kNonSchoolMode);
}

Refs<NotebookScript> NotebooksInOrder() {
    Refs<NotebookScript> notebooks = FindAll<NotebookScript>();
    // The partition is stable, so quizzes keep their order: A, NoQuiz, B becomes A, B, NoQuiz.
    // HideRandomNotebooks draws from the front, which shields the machines' notebooks when eight
    // others come before them.
    std::ranges::stable_partition(notebooks, [](const auto& notebook) { return notebook->notebookType != "NoQuiz"; });
    return notebooks;
}

}  // namespace zt
