/*
 * Runs the main menu: its music, clickable figures, coin counter with the shop prompt, version
 * label and exit. Buying takes two steps: a CoinButtonScript opens the prompt through CoinScript,
 * whose Accept then has MainMenuScript fade out and load the shop. Leaving plays a farewell before
 * the credits load, unless a second press closes the application first. The start of the menu and
 * of a game both ask the three o'clock helpers whether to take a different course.
 */
#include "game/frontend/MainMenu.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/core/AchievementManager.h"
#include "game/core/ApplicationConfigure.h"
#include "game/core/CaptionExtensions.h"
#include "game/core/CoinSaveSystem.h"
#include "game/core/InputManager.h"
#include "game/core/Settings.h"
#include "game/core/VersionInput.h"
#include "game/core/console.h"
#include "game/frontend/SceneFlow.h"
#include "game/input/CursorControllerScript.h"

namespace zt {

const Registration<MainMenuScript> mainMenuScript{"MainMenuScript"};
const Registration<StartButton> startButton{"StartButton"};
const Registration<MainMenuButton> mainMenuButton{"MainMenuButton"};
const Registration<MainMenuButtonTovinScript> tovinButton{"MainMenuButtonTovinScript"};
const Registration<CoinScript> coinScript{"CoinScript"};
const Registration<CoinButtonScript> coinButtonScript{"CoinButtonScript"};
const Registration<ExitButtonScript> exitButton{"ExitButtonScript"};
const Registration<ModVersionCheck> modVersionCheck{"ModVersionCheck"};

void MainMenuScript::Describe(Fields& fields) {
    using Self = MainMenuScript;
    fields.Required("canvasGroup", &Self::canvasGroup).Required("MusicAudio", &Self::MusicAudio);
    fields.Required("mus_NoMelodyTheme", &Self::mus_NoMelodyTheme);
}

void MainMenuScript::Start() {
    // Both the other clip and the achievement hang on this check; otherwise MusicAudio is left as
    // the scene set it up.
    if (!IsThreeOClock()) return;
    MusicAudio->PlayClip(mus_NoMelodyTheme);
    AchievementManager::Earn(Achievements::ThreeAM);
}

Routine MainMenuScript::GoToShop() {
    console::log("Visiting shop...");
    canvasGroup->object.SetActive(true);
    // Gathered once, before the fade. A source can be destroyed while the fade runs, which is why
    // each frame tests the reference again.
    const Refs<AudioSource> sources = FindAll<AudioSource>();
    co_await RealTween(0.4f, [&](float done) {
        // One value drives both halves: at 0.25 the cover's alpha is 0.25 and the volume 0.75.
        // Sources that belong to a scene other than the active one keep their volume.
        canvasGroup->alpha = done;
        for (const Ref<AudioSource>& source : sources) {
            if (source && source->object.SceneName() == Scenes::ActiveName()) source->volume = 1 - done;
        }
    });
    co_await RealSeconds(3);
    Scenes::LoadAsync("Shop");
}

void StartButton::Describe(Fields& fields) {
    fields.Required("Transition", &StartButton::Transition).Action("StartGame", &StartButton::StartGame);
}

void StartButton::Start() {
    HushAtThreeOClock();
}

void StartButton::StartGame() {
    // A true result means the helper has taken over the departure, so the usual transition must
    // stay off.
    if (!LeaveForThreeOClock()) Transition->SetActive(true);
}

void MainMenuButton::Describe(Fields& fields) {
    fields.Required("hoveredSprite", &MainMenuButton::hoveredSprite).Optional("onClick", &MainMenuButton::onClick);
}

void MainMenuButton::Awake() {
    thisSprite = object.GetInChildren<Sprite>();
    // Kept before Update first swaps the picture, since this is the only copy to go back to.
    normalSprite = thisSprite->GetImage();
    MainCanvas = FindObject("Main Canvas");
}

bool MainMenuButton::IsPointedAt() const {
    const bool touch = InputManager::usingTouch();
    // UI in front of the figure blocks it. The test for no touches also protects the call to
    // front() below, which needs at least one.
    if (Ui::IsPointerOver() || (touch && Input::Touches().empty())) return false;
    const Vec2 pointer = touch ? Input::Touches().front().position : Input::MousePosition();
    const auto hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(pointer));
    return hit && hit->object == &object;
}

void MainMenuButton::Update() {
    // With the main canvas hidden, the figure neither changes its picture nor reacts to clicks.
    if (!MainCanvas->IsActive()) return;
    const bool pointedAt = IsPointedAt();
    thisSprite->SetImage(pointedAt ? hoveredSprite : normalSprite);
    // Only the first finger counts, and only as it lands; a resting finger would otherwise raise
    // onClick every frame.
    const bool tapped = !Input::Touches().empty() && Input::Touches().front().phase == TouchPhase::Began;
    if (pointedAt && (tapped || Input::WentDown(Key::Mouse0))) onClick.Raise();
}

void MainMenuButtonTovinScript::Describe(Fields& fields) {
    fields.Required("jumpscareAudio", &MainMenuButtonTovinScript::jumpscareAudio);
}

void MainMenuButtonTovinScript::Start() {
    const int playingTimes = Settings::GetInt("PlayedTimes", 0);
    // A missing counter reads as 0, so the first visit passes and stores 1. Later visits return
    // here, which means the counter stays at 1 and does not tally visits.
    if (playingTimes > 0) return;
    Settings::SetInt("PlayedTimes", playingTimes + 1);
    Settings::SetFloat("AudioVolume", 1);
    PlayOneShotWC(*Get<AudioSource>(), jumpscareAudio);
}

void CoinScript::Describe(Fields& fields) {
    using Self = CoinScript;
    fields.Required("coinsText", &Self::coinsText).Required("box", &Self::box).Required("titleText", &Self::titleText);
    fields.Required("text", &Self::text)
        .Required("okButton", &Self::okButton)
        .Required("cancelButton", &Self::cancelButton);
    fields.Action("Buy", &Self::Buy).Action("Accept", &Self::Accept).Action("HideBox", &Self::HideBox);
}

void CoinScript::Start() {
    coinsText->text = "Coins: " + AbbreviateNumber(CoinSaveSystem::Load());
}

std::string CoinScript::AbbreviateNumber(int number) {
    // The larger unit must come first, or 2,540,000 would match the thousands. Numbers below 1000,
    // negative ones included, fall through unabridged.
    for (const auto& [unit, suffix] : {std::pair{1'000'000, 'M'}, {1'000, 'K'}}) {
        // For 2,540,000 the whole part is 2 and the remainder 540,000; divided by 100,000 it gives
        // the digit 5, hence "2.5M". An even 1000 becomes "1.0K".
        if (number >= unit) return format("{}.{}{}", number / unit, number % unit / (unit / 10), suffix);
    }
    return std::to_string(number);
}

void CoinScript::Buy() {
    titleText->text = "Go to shop?";
    text->text = "Purchase the mystery door on the shop?";
    okButton->text = "Yes/visit shop";
    cancelButton->text = "No";
    box->SetActive(true);
}

void CoinScript::Accept() {
    HideBox();
    // The scene must hold a MainMenuScript, as the result is dereferenced untested. The routine is
    // started on the menu, whose members it uses, and not on this component.
    MainMenuScript& menu = *Find<MainMenuScript>();
    menu.StartRoutine(menu.GoToShop());
}

void CoinScript::HideBox() {
    box->SetActive(false);
}

void CoinButtonScript::Describe(Fields& fields) {
    fields.Optional("buyName", &CoinButtonScript::buyName).Optional("buyCost", &CoinButtonScript::buyCost);
}

void CoinButtonScript::Start() {
    coin = Find<CoinScript>();
    // The counter is looked up once, in Start; without one, a press does nothing.
    object.Get<Button>()->onClick.AddListener(*this, [this] {
        if (coin) coin->Buy();
    });
}

void ExitButtonScript::Describe(Fields& fields) {
    fields.Required("audio2", &ExitButtonScript::audio2).Optional("settingsButton", &ExitButtonScript::settingsButton);
    fields.Action("ExitGame", &ExitButtonScript::ExitGame);
}

void ExitButtonScript::Start() {
    CursorControllerScript::UnlockCursor();
}

void ExitButtonScript::ExitGame() {
    // The exchange yields the old value: false on the first press, which goes on to the farewell,
    // and true on the next, which closes the application without waiting for the voice.
    if (std::exchange(exited, true)) return ApplicationConfigure::closeApplication();
    if (settingsButton) settingsButton->interactable = false;
    StartRoutine(Farewell());
}

Routine ExitButtonScript::Farewell() {
    AudioSource& voice = CreateObject("Thanks for playing!").Add<AudioSource>();
    voice.group = AudioGroup::Character;
    voice.PlayClip(audio2);
    // Waits out the whole clip in real time, so that neither the scene load nor the exit cuts it
    // short.
    co_await RealSeconds(audio2->Length());
    if (Scenes::Exists("Credits")) {
        Scenes::LoadAsync("Credits");
    } else {
        ApplicationConfigure::closeApplication();
    }
}

void ModVersionCheck::Start() {
    Get<Text>()->text = LabelOf(VersionInput::currentVersion);
}

std::string ModVersionCheck::LabelOf(const Version& version) {
    std::string label = "V" + version.ToString();
    while (label.ends_with(".0")) label.resize(label.size() - 2);
    // "V3.0.0" loses ".0" twice and ends as "V3". "V3.10" stays whole, because it ends in "10" and
    // not in ".0".
    return label;
}

}  // namespace zt
