/*
 * Drives the start screen from its opening sounds to the launch of the chosen scene. Start runs
 * two routines side by side: Intro for the sounds and the chooser, E01459 for the multiplayer
 * check. The choice travels through Settings: the Choose methods write mode, type and scene,
 * SetInteractableButton enables Play once a scene is stored, and Play hands that scene to
 * sceneLoadAwake. StarterTextScript reads the same settings in its own Update, so its labels need
 * no call from here. Opening the chooser erases the stored scene, and closing it makes the buttons
 * usable again.
 */
#include "game/frontend/StarterScript.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Navigation.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/Platforms/CurrentDevice.h"
#include "game/characters/NullScript.h"
#include "game/core/AchievementManager.h"
#include "game/core/ApplicationConfigure.h"
#include "game/core/CaptionExtensions.h"
#include "game/core/EventMessage.h"
#include "game/core/GameOptimizer.h"
#include "game/core/InputManager.h"
#include "game/core/Settings.h"
#include "game/core/VersionInput.h"
#include "game/frontend/MenuWidgets.h"
#include "game/frontend/SceneFlow.h"
#include "game/input/CursorControllerScript.h"
#include "game/online/Backend.h"
#include "game/saves/SaveSystem.h"
#include "game/session/RunRules.h"

namespace zt {
namespace {

const Registration<StarterScript> starterScript{"StarterScript"};
const Registration<StarterTextScript> starterTextScript{"StarterTextScript"};

constexpr float kFadeSeconds = 0.4f;
constexpr float kNoticeSeconds = 5;
/// Beyond this many NULL starts in a day the player is offered a way out of him.
constexpr int kAttemptsBeforeAbort = 4;
/// Up to this many, the prizes stay out of the way.
constexpr int kAttemptsWithoutPrizes = 2;
constexpr int kLongestServerText = 200;

std::string SelectedScene() {
    return Settings::GetString("ModeSelected", "");
}

// Several of the groups are optional fields, so a scene without them is accepted silently.
void Show(const Ref<Object>& group, bool shown) {
    if (group) group->SetActive(shown);
}

// Chooses the hover text for the multiplayer button, whether or not the check succeeded. The
// special cases come first; otherwise the server's own answer is shown, or the error if there was
// none.
std::string CompatibilityText(const WebRequest& request) {
    if (request.Status() == 404) {
        return "Whoa there, something's definitely wrong in our part. Please report this bug in the comments.";
    }
    if (Contains(ToLower(request.ErrorText()), "ssl connection")) {
        return format("Your device may not support our servers. See {} for details.",
                      Backend::PageAddress("site/help"));
    }
    // Literal keeps markup in the answer from being interpreted, and the cut at 200 characters
    // keeps a long error page out of the hover text.
    return RichText::Literal(Left(request.WasAnswered() ? request.Text() : request.ErrorText(), kLongestServerText));
}

struct Labels {
    std::string mode = "-";
    std::string destination = "-";
    std::string variant = "-";
};

Labels LabelsOfChoice() {
    const std::string scene = SelectedScene();
    if (scene == "BusCamping") return {"CAMPING", "To The Camp!", "Normal"};
    if (scene == "FarmCamping") {
        return {"FARMING", Settings::GetString("FarmMode", "") == "Barn" ? "To The Barn!" : "To The Maze!", "Normal"};
    }
    if (scene == "MM_Connect") return {"MULTI\nPLAYER", "To The School!", "Normal"};
    // Also covers the time when nothing has been chosen, which gives the dashes from the default
    // values.
    if (!scene.starts_with("School")) return {};
    // Must come before the mode is examined, because NULL is started through ChooseStory and has
    // story mode stored as well.
    if (IsVariant("NULL")) return {"NULL", "UNDEFINED", "NULL"};
    const std::string mode = Settings::GetString("CurrentMode", "");
    // Whatever is neither story nor hide and seek counts as endless, including a missing mode.
    return {mode == kStoryMode         ? "STORY"
            : mode == kHideAndSeekMode ? "HIDE &\n SEEK"
                                       : "ENDLESS",
            scene == "School_2" ? "To Grand Opening!" : "To The School!", Settings::GetString("ModeType", "Normal")};
}

}  // namespace

void StarterScript::Describe(Fields& fields) {
    using Self = StarterScript;
    fields.Required("mainMenuButton", &Self::mainMenuButton).Required("newGameMode", &Self::newGameMode);
    fields.Required("SaveSystem", &Self::SaveSystem).Required("playButton", &Self::playButton);
    fields.Required("multiplayerButton", &Self::multiplayerButton).Required("hoverText", &Self::hoverText);
    fields.Required("animator", &Self::animator)
        .Required("buttonAnim", &Self::buttonAnim)
        .Optional("slider", &Self::slider);
    fields.Required("ModeSelectScreen", &Self::ModeSelectScreen).Required("sceneLoadAwake", &Self::sceneLoadAwake);
    fields.Required("audioDevice", &Self::audioDevice).Required("ad", &Self::ad).Required("aud_buzz", &Self::aud_buzz);
    fields.Required("aud_open", &Self::aud_open).Required("aud_close", &Self::aud_close);
    fields.Required("mainModes", &Self::mainModes)
        .Optional("SHHModes", &Self::SHHModes)
        .Optional("NULLBG", &Self::NULLBG);
    fields.Optional("SHHAbort", &Self::SHHAbort).Optional("SHHReal", &Self::SHHReal);
    fields.Optional("AttemptsText", &Self::AttemptsText);
    fields.State("isInteractable", &Self::isInteractable);
    fields.Action("ChooseMode", &Self::ChooseMode)
        .Action("CloseChooser", &Self::CloseChooser)
        .Action("Play", &Self::Play);
    fields.Action("ChooseStoryMode", &Self::ChooseStoryMode).Action("ChooseStoryModeNEW", &Self::ChooseStoryModeNEW);
    fields.Action("ChooseEndlessModeToPlay", &Self::ChooseEndlessModeToPlay)
        .Action("ChooseModeToPlay", &Self::ChooseModeToPlay);
    fields.Action("SelectFarmingMode", &SelectFarmingMode)
        .Action("SetRandom", &SetRandom)
        .Action("OpenSaves", &OpenSaves);
    fields.Action("AbortNullStyle", &Self::AbortNullStyle).Action("ClearSavedSlots", &ClearSavedSlots);
}

void StarterScript::Start() {
    SetTimeStopped(false);
    CursorControllerScript::UnlockCursor();
    for (const char* key : {"HAS_Rounds", "HAS_MRounds", "HAS_BWins", "HAS_PWins", "HAS_KNH", "HAS_HOS", "Save"}) {
        Settings::DeleteKey(key);
    }
    // The buttons stay off until Intro or, after the chooser, T_Hide turns them on.
    SetInteractableButton(false);
    SaveSystem->object.SetActive(HasSaves());
    Show(SHHReal, AchievementManager::HasEarned(Achievements::undefined));
    const bool forNull = OfferNull();
    // A mode chosen earlier is kept, and Intro then goes straight to usable buttons. Without one,
    // or when OfferNull asks for it, the chooser opens.
    StartRoutine(Intro(forNull || !Settings::GetBool("ModeChoosen", false)));
    StartRoutine(E01459());
}

void StarterScript::Update() {
    if (chooseMode && Input::WentDown(Key::Escape)) CloseChooser();
    // The save menu chooses a scene too.
    if (isInteractable) SetInteractableButton(true);
}

// Rearranges the menu while NULL is on offer and returns whether the chooser should open by
// itself. Counting attempts: at 2 the prizes are hidden, at 3 and 4 they stay, and from 5 on the
// way out replaces the NULL modes.
bool StarterScript::OfferNull() {
    if (Settings::GetInt("NULL_FirstTime", 0) <= 0) return false;
    bool open = !IsVariant("NULL");
    Show(mainModes, false);
    Show(SHHModes, true);
    if (NullScript::Attempts <= kAttemptsWithoutPrizes) ShowPrizes(false);
    if (Settings::GetBool("NULL_AbortAvailable", false) || NullScript::Attempts > kAttemptsBeforeAbort) {
        // Once in a run of the game the offer opens the chooser by itself.
        if (!std::exchange(HasKnowledged, true)) open = true;
        // Saved so that the way out remains on later visits, even when the count is low again;
        // AbortNullStyle removes it.
        Settings::SetBool("NULL_AbortAvailable", true);
        Show(SHHModes, false);
        Show(SHHAbort, true);
        if (AttemptsText) AttemptsText->text = format("{} attempts today", NullScript::Attempts);
    }
    return open;
}

// Works on the group's transparency and not on the active state, because Intro activates the
// slider's object later and would bring hidden prizes back.
void StarterScript::ShowPrizes(bool shown) {
    const Ref<CanvasGroup> prizes = slider ? slider->Get<CanvasGroup>() : nullptr;
    if (!prizes) return;
    prizes->alpha = shown ? 1 : 0;
    // Transparency alone would leave invisible controls that still catch the pointer.
    prizes->interactable = prizes->blocksPointer = shown;
}

Routine StarterScript::Intro(bool thenChoose) {
    PlayOneShotWC(*ad, aud_close);
    co_await Seconds(0.9f);
    PlayOneShotWC(*ad, aud_buzz);
    co_await Seconds(0.3f);
    if (slider) slider->object.SetActive(true);
    thenChoose ? ChooseMode() : SetInteractableButton(true);
}

void StarterScript::SetInteractableButton(bool state) {
    isInteractable = mainMenuButton->interactable = newGameMode->interactable = SaveSystem->interactable = state;
    // Play needs a stored scene in addition to the general state. Update repeats the call while
    // the buttons are on, so a scene chosen elsewhere enables Play without a message.
    playButton->interactable = state && !SelectedScene().empty();
    buttonAnim->SetBool("up", playButton->interactable);
}

// Forgets the previous scene before a new one is picked. Leaving with Escape therefore closes the
// chooser with Play still off, and the next Start opens it again because "ModeChoosen" is false.
void StarterScript::ChooseMode() {
    chooseMode = true;
    Settings::DeleteKey("MazeRandom");
    Settings::DeleteKey("ModeSelected");
    Settings::SetBool("ModeChoosen", false);
    animator->SetBool("ScreenOpened", true);
    SetInteractableButton(false);
    // T_Show and T_Hide drive the same transparency, so the running one has to end before the
    // other begins.
    fading.Stop();
    fading = StartRoutine(T_Show());
}

Routine StarterScript::T_Show() {
    // The wait is 1.75 seconds while ShownFirst is still false, and 1 second afterwards.
    co_await Seconds(std::exchange(ShownFirst, true) ? 1 : 1.75f);
    ModeSelectScreen->object.SetActive(true);
    co_await Tween(kFadeSeconds, [this](float done) { ModeSelectScreen->alpha = done; });
}

void StarterScript::CloseChooser() {
    chooseMode = false;
    animator->SetBool("ScreenOpened", false);
    fading.Stop();
    fading = StartRoutine(T_Hide());
}

Routine StarterScript::T_Hide() {
    co_await Tween(kFadeSeconds, [this](float done) { ModeSelectScreen->alpha = 1 - done; });
    ModeSelectScreen->object.SetActive(false);
    co_await Seconds(0.1f);
    // Comes half a second after closing, 0.4 for the fade and 0.1 of rest, so a click meant for
    // the chooser doesn't reach the buttons behind it.
    SetInteractableButton(true);
}

// Hide and seek arrives as a type but is stored as a mode: "HAS" becomes that mode with the type
// "Normal", while "NULL" remains a type of story mode.
void StarterScript::ChooseStory(const std::string& scene, const std::string& type) {
    const bool hideAndSeek = type == "HAS";
    Settings::SetString("CurrentMode", hideAndSeek ? kHideAndSeekMode : kStoryMode);
    Settings::SetString("ModeType", hideAndSeek ? "Normal" : type);
    ChooseModeToPlay(scene);
}

void StarterScript::ChooseStoryMode(const std::string& type) {
    ChooseStory(type == "Multiplayer" ? "MM_Connect" : "School", type);
}

void StarterScript::ChooseStoryModeNEW(const std::string& type) {
    ChooseStory("School_2", type);
}

void StarterScript::ChooseEndlessModeToPlay(const std::string& scene) {
    Settings::SetString("CurrentMode", kEndlessMode);
    Settings::SetString("ModeType", "Normal");
    ChooseModeToPlay(scene);
}

void StarterScript::ChooseModeToPlay(const std::string& scene) {
    // The settings written by the callers must be complete by now, since this call ends the
    // selection.
    Settings::SetBool("ModeChoosen", true);
    Settings::SetString("ModeSelected", scene);
    CloseChooser();
    // Keys and pads go on to Play once it can be pressed.
    Navigation::Select(playButton->object);
}

void StarterScript::SelectFarmingMode(const std::string& farmMode) {
    Settings::SetString("FarmMode", farmMode);
}

void StarterScript::SetRandom(bool random) {
    Settings::SetBool("MazeRandom", random);
}

void StarterScript::Play() {
    // Turned off again further down, so a second press during the launch does nothing.
    if (!isInteractable) return;
    // SceneLoadAwake reads the name in its Awake, so it has to be in place before that object
    // wakes up.
    sceneLoadAwake->sceneName = SelectedScene();
    // The slider leaves by one of two animations, depending on its position: at 0 or to the right
    // it is "s2", otherwise "s1".
    if (slider) slider->SetTrigger(slider->Get<Rect>()->anchoredPosition.x >= 0 ? "s2" : "s1");
    buttonAnim->SetTrigger("push");
    PlayOneShotWC(*ad, aud_open);
    SetInteractableButton(false);
    animator->SetTrigger("start");

    if (!IsVariant("NULL")) return;
    // The player is told only if the option was off; a setting that is already on is left alone
    // without a notice.
    if (!Settings::GetBool("Optimize", GameOptimizer::OptimizationDefault())) {
        Settings::SetBool("Optimize", true);
        InputManager::DisplayEvent("We turned on Game Optimization to prevent crashing on this mode.", kNoticeSeconds,
                                   &EventMessage::Disappear);
    }
    // StartDelay stores 2, so later launches skip the pause, while OfferNull tests for values
    // above 0 and still applies. The animations get 0.7 seconds before everything freezes.
    if (Settings::GetInt("NULL_FirstTime", 0) == 1) Invoke(0.7f, [this] { StartDelay(); });
}

/// The game seems to hang, on purpose.
void StarterScript::StartDelay() {
    // Stopped before the sleep, which holds up the whole game.
    audioDevice->Stop();
    // Read before "NULL_Discovery" is set below, so the first time is always the long one. With
    // both settings true the sleep lasts 1 second, otherwise a random 10 to 15.
    const bool brief = Settings::GetBool("NULL_Discovery", false) && Settings::GetBool("SkipUpdatesAndGaps", false);
    Settings::SetBool("NULL_Discovery", true);
    Time::Sleep(static_cast<float>(brief ? 1000 : Random::Int(10000, 15000)) / 1000);
    Settings::SetInt("NULL_FirstTime", 2);
    animator->SetBool("instant", true);
    Show(NULLBG, true);
}

// The multiplayer button is off from the first moment and comes on only with status 200. Offline
// the routine ends without sending a request.
Routine StarterScript::E01459() {
    multiplayerButton->interactable = false;
    if (ApplicationConfigure::IsOffline()) {
        hoverText->SetTextOf(*multiplayerButton,
                             "You are currently offline. Could you even play multiplayer while offline?");
        co_return;
    }
    hoverText->SetTextOf(*multiplayerButton, "Currently checking compatibility");
    WebRequest request = Backend::Get(
        "multiplayerCompatible",
        {{"v", VersionInput::currentVersion.ToString()}, {"d", ToLower(NameOf(CurrentDevice::CurrentPlatform()))}});
    request.SetHeader("Accept", "text/plain");
    // The rest of the menu keeps running while the answer is awaited; only this button depends on
    // it.
    co_await request.Send();
    hoverText->SetTextOf(*multiplayerButton, CompatibilityText(request));
    multiplayerButton->interactable = request.Status() == 200;
}

// Puts the menu back as it was before OfferNull changed it. With "NULL_FirstTime" at 0, OfferNull
// returns early on the next visit.
void StarterScript::AbortNullStyle() {
    Settings::SetInt("NULL_FirstTime", 0);
    Settings::DeleteKey("NULL_AbortAvailable");
    InputManager::DisplayEvent("NULL Style has been aborted", kRed, kNoticeSeconds, &EventMessage::Disappear);
    Show(SHHAbort, false);
    Show(SHHModes, false);
    Show(mainModes, true);
    ShowPrizes(true);
}

void StarterScript::OpenSaves() {
    ManageScenes::AddLoad("SaveSystem");
}

bool StarterScript::HasSaves() {
    std::error_code missing;
    // A missing folder makes is_empty return false and set the error code, which would look like
    // saves without the second test. That test must come second, as the call fills in the code.
    return !std::filesystem::is_empty(SaveSystem::directoryPath(), missing) && !missing;
}

void StarterScript::ClearSavedSlots() {
    // The keys run from "ItemSaved0" up to one below kSlotCount.
    for (int slot = 0; slot < kSlotCount; ++slot) Settings::DeleteKey(format("ItemSaved{}", slot));
}

void StarterTextScript::Describe(Fields& fields) {
    using Self = StarterTextScript;
    fields.Required("text", &Self::text).Required("seedText", &Self::seedText).Required("type", &Self::type);
}

void StarterTextScript::Update() {
    // Built anew on each frame, so the labels follow choices made in the chooser or the save menu.
    // The texts can be moved out because the struct is a local copy.
    Labels labels = LabelsOfChoice();
    text->text = std::move(labels.mode);
    seedText->text = std::move(labels.destination);
    type->text = std::move(labels.variant);
}

}  // namespace zt
