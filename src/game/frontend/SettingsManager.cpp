/*
 * Connects the options screen to the stored settings and handles the cases where a plain binding
 * is not enough. Awake binds the toggles and then applies the special rules: the quiz option can
 * be dictated by a multiplayer room, and vibration is switched on once by itself. Update keeps the
 * availability of dependent toggles current, since a controller may be connected while the screen
 * is open. DeleteData stands apart as a static action that ends by loading another scene.
 */
#include "game/frontend/SettingsManager.h"

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/Platforms/Controller.h"
#include "game/core/ConsoleTraceInGame.h"
#include "game/core/GameOptimizer.h"
#include "game/core/InputManager.h"
#include "game/core/Settings.h"
#include "game/core/console.h"
#include "game/frontend/OptionControls.h"
#include "game/input/CursorControllerScript.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/online/AccountManager.h"
#include "game/session/Roles.h"
#include "game/session/school/NotebookScript.h"

namespace zt {
namespace {

const Registration<SettingsManager> registration{"SettingsManager"};

constexpr int kOnlyMathUsage = 2;
constexpr Color kOnlyMathTick{0.2983713f, 0.3320849f, 0.4245283f, 1};
/// Long enough for the logout to reach the backend.
constexpr float kDeletionSeconds = 3;

bool CanVibrate() {
    return InputManager::isUsingController() || InputManager::usingTouch();
}

}  // namespace

void SettingsManager::Describe(Fields& fields) {
    using Self = SettingsManager;
    fields.Required("vibrationToggle", &Self::vibrationToggle).Required("threeDToggle", &Self::threeDToggle);
    fields.Required("optimizer", &Self::optimizer).Required("debug", &Self::debug).Required("NoQuiz", &Self::NoQuiz);
    fields.Required("IRLTimeDaylight", &Self::IRLTimeDaylight).Required("LogToggle", &Self::LogToggle);
    fields.Required("MainCaption", &Self::MainCaption).Required("DoorCaption", &Self::DoorCaption);
    fields.Required("Distance", &Self::Distance);
    fields.Action("ConnectPad", &Controller::EnablePad).Action("DeleteData", &DeleteData);
}

void SettingsManager::Awake() {
    CursorControllerScript::UnlockCursor();
    BindChoice(*this, *Distance, "Distance", GameOptimizer::CameraOptimizationDefault);
    BindFlag(*this, *optimizer, "Optimize", GameOptimizer::OptimizationDefault());
    BindFlag(*this, *debug, "Debug", false);
    BindFlag(*this, *IRLTimeDaylight, "IRLDaylight", true);
    BindFlag(*this, *LogToggle, "OpenLogs", false);
    BindFlag(*this, *vibrationToggle, "Vibrate", false);
    BindFlag(*this, *threeDToggle, "3d movement", false);
    BindQuiz();
    // Comes on top of the binding above, so that the change takes effect at once and not only
    // through the stored setting.
    LogToggle->onValueChanged.AddListener(*this, [](bool on) { ConsoleTraceInGame::EnableMobileLogs = on; });

    // Must be read before OfferVibration, which takes 0 to mean that the option was never offered.
    // The toggle has to be bound by then as well, so that the change made there reaches its
    // listeners.
    Times = Settings::GetInt("VibrateSetupTimes", 0);
    if (CanVibrate() || !Controller::useController) OfferVibration();
}

void SettingsManager::Update() {
    if (Input::WentDown(Key::Escape) && AreOptionsOverGame()) Scenes::Unload("OptionsMenu");
    // Door captions depend on captions as a whole and can't be changed while those are off.
    DoorCaption->interactable = MainCaption->IsOn();
    vibrationToggle->interactable = CanVibrate();
    // Called every frame, but Times lets it act only once.
    if (CanVibrate()) OfferVibration();
}

void SettingsManager::BindQuiz() {
    // Zero means that no room decides, either in single player or because the room leaves the
    // choice open. The manager is touched only in multiplayer.
    const int roomUsage = IsMultiplayer() ? MultiplayerManager::instance->CurrentSettings.QuizUsage : 0;
    const bool inEndlessRun =
        Settings::GetString("CurrentMode", "") == "endless" && Scenes::ActiveName().starts_with("School");
    // The toggle shows the opposite of the setting: "NoQuiz" stored as true appears as off, and
    // the listener below negates it again when saving. The value is set without notice because a
    // room's rule must not be saved as the player's own preference.
    NoQuiz->SetValueWithoutNotify(roomUsage > 0 ? NotebookScript::NeedsToUseQuiz()
                                                : !Settings::GetBool("NoQuiz", false));
    // Locked when the room decides, and during an endless run in a school scene, where the rule
    // must not change midway.
    NoQuiz->interactable = roomUsage == 0 && !inEndlessRun;
    if (roomUsage == kOnlyMathUsage) NoQuiz->tick->Get<Image>()->color = kOnlyMathTick;
    NoQuiz->onValueChanged.AddListener(*this, [](bool on) { Settings::SetBool("NoQuiz", !on); });
}

void SettingsManager::OfferVibration() {
    if (Times != 0) return;
    Times = 1;
    // Stored right away, so a player who turns vibration off later won't find it on again at the
    // next visit.
    Settings::SetInt("VibrateSetupTimes", Times);
    vibrationToggle->SetValue(true);
}

void SettingsManager::DeleteData() {
    console::log("[Data] The data deletion was confirmed by the user.");
    // The session has to be signed out while its key still exists; ClearData and DeleteAll come
    // afterwards for that reason.
    if (AccountManager::hasInstance() && Settings::HasKey("AccountSession")) AccountManager::LogoutSession();
    Time::Sleep(kDeletionSeconds);
    // The restart cuts the logout short of forgetting the name and the session.
    if (AccountManager::hasInstance()) AccountManager::ClearData();

    std::error_code failure;
    // With an error code, remove doesn't throw, and a file that was never there is no failure. A
    // real failure is only logged, and the remaining data is still deleted.
    std::filesystem::remove(Application::DataFolder() / "Data/CoinData.bin", failure);
    if (failure) console::error("Couldn't delete local coin data: " + failure.message());
    Preferences::DeleteAll();
    console::log("[Data] Data has been deleted.");
    Scenes::Load("GameRestarter");
}

}  // namespace zt
