/*
 * Applies the stored volumes and frame rate when the first manager wakes, then each frame rebuilds
 * the text in `Stats` and reports a change in the preferences' write failure. The static input
 * methods add the platform player's axes to the touch controls' values, and need no manager. The
 * popup methods all go through `MakePopup`, which needs the `instance` that `Awake` sets and gives
 * null while popups are off. A join that was asked for before the manager existed is waiting in
 * `MPID`, and `Awake` marks it as pending.
 */
#include "game/core/InputManager.h"

#include <cmath>

#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "game/Platforms/Controller.h"
#include "game/Platforms/PlatTools.h"
#include "game/core/ConsoleTraceInGame.h"
#include "game/core/ErrorMessage.h"
#include "game/core/Settings.h"
#include "game/input/JoystickSetAxis.h"
#include "game/input/MobileTouchScript.h"
#include "game/multiplayer/Client.h"
#include "game/multiplayer/MultiplayerManager.h"

namespace zt {
namespace {

const Registration<InputManager> registration{"InputManager"};

// Handled apart from the group volumes, because it sets the listener and has no place in
// `AudioGroup`.
constexpr std::string_view kMasterVolume = "MasterVolume";
/// In the order of `AudioGroup`.
constexpr auto kGroupVolumes =
    std::to_array<std::string_view>({"MusicVolume", "SoundVolume", "CharacterVolume", "AmbienceVolume"});
/// The share of each frame's length in the smoothed one.
constexpr float kFrameSmoothing = 0.1f;
constexpr float kWriteFailureSeconds = 10;

// The key for "MusicVolume" is "Volume_MusicVolume". A volume that was never stored counts as 1,
// which is full.
void ApplyStoredVolume(std::string_view name) {
    InputManager::ApplyVolume(name, Settings::GetFloat(format("Volume_{}", name), 1));
}

float Scaled(float value, bool affectsSpeed) {
    return affectsSpeed ? value * Time::Scale() : value;
}

/// The stack of whoever asked for an error box.
std::string CallersTrace() {
    // Cuts everything up to the end of the line that names `DisplayException`, so the trace starts
    // at its caller. If the name is not in the trace, the first search gives npos, the second then
    // gives npos too, and the whole trace is kept.
    const std::string trace = CurrentTrace();
    const size_t ownFrameEnd = trace.find('\n', trace.find("DisplayException"));
    return ownFrameEnd == std::string::npos ? trace : trace.substr(ownFrameEnd + 1);
}

/// None while popups cannot be shown.
template <class Box>
Ref<Box> MakePopup(Ref<Object> InputManager::*original) {
    // `original` picks which of the manager's objects to copy. The manager is checked first
    // because the copy is made from its member. The copy is kept across loads, so a message raised
    // just before a scene change stays readable.
    const Ref<InputManager> manager = InputManager::instance;
    if (!manager || InputManager::disableDisplayingErrorMessages) return nullptr;
    Object& popup = Instantiate(*(*manager.*original));
    KeepAcrossLoads(popup);
    return popup.Get<Box>();
}

}  // namespace

void InputManager::Describe(Fields& fields) {
    fields.Required("errorScreenObject", &InputManager::errorScreenObject);
    fields.Required("eventScreenObject", &InputManager::eventScreenObject);
    fields.Optional("logWindowObject", &InputManager::logWindowObject);
    fields.State("Stats", &Stats).State("MPID", &MPID).State("MPJoin", &MPJoin).State("MPLobby", &MPLobby);
    fields.Action("OnDeepLinkActivated", &InputManager::OnDeepLinkActivated)
        .Action("ClearMessages", &InputManager::ClearMessages);
}

void InputManager::Awake() {
    // A second manager stops here, so it neither opens another log window nor applies the settings
    // again.
    if (!KeepFirst(*this, instance)) return;
    // The flag is static and outlives the manager that set it. Without this line, popups would
    // stay off after `StopDisplayingMessages` even with a new manager.
    disableDisplayingErrorMessages = false;
    if (logWindowObject) Instantiate(*logWindowObject);
    SetFrameRate(Settings::GetInt("frames", -1));
    // `TakeLaunchLink` fills `MPID` but leaves `MPJoin` alone when there is no manager yet, so the
    // join is marked as pending here.
    if (!MPID.empty()) MPJoin = true;
    ApplyStoredVolume(kMasterVolume);
    for (const std::string_view name : kGroupVolumes) ApplyStoredVolume(name);
}

void InputManager::Update() {
    // Comparing with the last text shows one popup per failure and not one per frame. An empty
    // text is remembered too, so the same failure is shown again if it goes away and comes back.
    if (const std::string& failure = Preferences::WriteFailure(); failure != shownWriteFailure) {
        shownWriteFailure = failure;
        if (!failure.empty()) {
            DisplayEvent("Your settings cannot be saved, and last only until the game is closed.\n" + failure, kRed,
                         kWriteFailureSeconds);
        }
    }
    // Each frame closes a tenth of the gap between the smoothed time and the real one. The value
    // starts at 0, so with steady frames of 0.02 seconds it goes 0.002, 0.0038 and so on, and the
    // shown rate falls from about 500 towards 50. The unscaled time keeps slow motion out of the
    // figure.
    deltaTime += (Time::UnscaledDelta() - deltaTime) * kFrameSmoothing;
    Stats = format("FPS: {}", CeilToInt(1 / deltaTime));
    const Ref<Client> client = MultiplayerManager::instance ? MultiplayerManager::instance->client : nullptr;
    if (client && client->service.IsConnected()) Stats += format(" | Ping: {}", client->service.RoundTripMs());
}

bool InputManager::usingTouch() {
    return TouchControls::Detected();
}

bool InputManager::isUsingController() {
    return GamePadController::IsAnyGamepadConnected();
}

bool InputManager::isMouseInteractedInThisFrame() {
    return Input::MouseMotion() != Vec2(0) || Input::WentDown(Key::Mouse0) || Input::WentDown(Key::Mouse1);
}

std::string InputManager::IsSchoolScene() {
    return Scenes::ActiveName() == "School_2" ? "School_2" : "School";
}

const std::string& InputManager::siteRequestUrl() {
    return Application::StartOptions().server;
}

// `Awake` passes the stored value through here as well, which writes the same number back.
void InputManager::SetFrameRate(int frames) {
    Application::SetTargetFrameRate(frames);
    Settings::SetInt("frames", frames);
}

// The master volume is passed on as it is, while a group's is turned into decibels. The name's
// place in `kGroupVolumes` is the enum value: "SoundVolume" is at 1 and so sets group 1.
// Reordering either list alone would move the sliders to the wrong groups.
void InputManager::ApplyVolume(std::string_view name, float value) {
    if (name == kMasterVolume) return Audio::SetListenerVolume(value);
    Audio::SetGroupLevel(static_cast<AudioGroup>(IndexOfName(kGroupVolumes, name)), Audio::ToDecibels(value));
}

// The two sources are added, not chosen between, so 1 from one and -1 from the other give 0. The
// time scale is applied to the sum; at a scale of 0 the result is 0.
float InputManager::Forward(bool affectsSpeed) {
    return Scaled(PlatTools::GetPlatformPlayer().GetAxisRaw("Forward") + JoystickSetAxis::forward, affectsSpeed);
}

float InputManager::Strafe(bool affectsSpeed) {
    return Scaled(PlatTools::GetPlatformPlayer().GetAxisRaw("Strafe") + JoystickSetAxis::strafe, affectsSpeed);
}

float InputManager::TurnX(bool affectsSpeed) {
    return Scaled(PlatTools::GetPlatformPlayer().GetTurn("Look") + MobileTouchScript::xRotation, affectsSpeed);
}

float InputManager::TurnY(bool affectsSpeed) {
    return Scaled(PlatTools::GetPlatformPlayer().GetTurn("LookUp") + MobileTouchScript::yRotation, affectsSpeed);
}

Ref<EventMessage> InputManager::DisplayEvent(const std::string& message, float timer, EventMessage::Action buttonAction,
                                             const std::string& buttonText) {
    // Null when popups are off, so a caller that keeps the box must check it.
    const Ref<EventMessage> box = MakePopup<EventMessage>(&InputManager::eventScreenObject);
    if (box) box->Bind(message, timer, std::move(buttonAction), buttonText);
    return box;
}

Ref<EventMessage> InputManager::DisplayEvent(const std::string& message, Color background, float timer,
                                             EventMessage::Action buttonAction, const std::string& buttonText) {
    const Ref<EventMessage> box = DisplayEvent(message, timer, std::move(buttonAction), buttonText);
    if (box) box->Tint(background);
    return box;
}

void InputManager::DisplayException(const std::exception& exception, float timer,
                                    const std::optional<std::string>& message) {
    // The box is made first, so that no trace is built when there is nothing to show it. `message`
    // replaces only the headline; the trace still carries the exception's type and its own text.
    const Ref<ErrorMessage> box = MakePopup<ErrorMessage>(&InputManager::errorScreenObject);
    if (!box) return;
    const std::string trace = format("{}: {}\n{}", TypeNameOf(exception), exception.what(), CallersTrace());
    box->Bind(message.value_or(exception.what()), trace, timer);
}

void InputManager::ClearMessages() {
    for (const Ref<ErrorMessage>& box : FindAll<ErrorMessage>()) box->Close();
    for (const Ref<EventMessage>& box : FindAll<EventMessage>()) Destroy(box->object);
}

void InputManager::StopDisplayingMessages() {
    // Set before the clearing, so that a popup asked for while the old ones close is not made.
    disableDisplayingErrorMessages = true;
    ClearMessages();
}

}  // namespace zt
