/*
 * Connects the option widgets to the stored settings: each loads its value when it wakes or is
 * enabled, then writes changes back through a listener. Most load without notifying, so that
 * showing a value does not store it; the volume slider notifies on purpose, to apply its level.
 * The last few components adapt the options to lying on top of another scene.
 */
#include "game/frontend/OptionControls.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/AudioSourceSpeed.h"
#include "game/core/GameOptimizer.h"
#include "game/core/InputManager.h"
#include "game/core/Settings.h"
#include "game/session/Roles.h"

namespace zt {
namespace {

const Registration<ShadersToggle> shadersToggle{"ShadersToggle"};
const Registration<HudToggle> hudToggle{"HudToggle"};
const Registration<CopyrightToggle> copyrightToggle{"CopyrightToggle"};
const Registration<MouseSliderScript> mouseSlider{"MouseSliderScript"};
const Registration<AudioManagerSlider> volumeSlider{"AudioManagerSlider"};
const Registration<TimeSpeedSlider> speedSlider{"TimeSpeedSlider"};
const Registration<VolumeTest> volumeTest{"VolumeTest"};
const Registration<AdvancedOptionHelp> optionHelp{"AdvancedOptionHelp"};
const Registration<SettingsEnabler> settingsEnabler{"SettingsEnabler"};
const Registration<DuplicateManager> duplicateManager{"DuplicateManager"};

// A stored speed below this counts as unset and is replaced by 1.
constexpr float kSlowestSpeed = 0.1f;

std::string Percentage(float fraction) {
    // A fraction of 0.755 gives "75.5%", and 1 gives "100.0%".
    return FormatFixed(fraction * 100, 1) + "%";
}

}  // namespace

void BindFlag(Component& owner, Toggle& toggle, std::string key, bool defaultValue) {
    // Set silently, so a default is not stored until the player changes the toggle. The key is
    // read here before the listener below takes it over by move.
    toggle.SetValueWithoutNotify(Settings::GetBool(key, defaultValue));
    toggle.onValueChanged.AddListener(owner, [key = std::move(key)](bool on) { Settings::SetBool(key, on); });
}

void BindChoice(Component& owner, Dropdown& dropdown, std::string key, int defaultValue) {
    dropdown.SetValueWithoutNotify(Settings::GetInt(key, defaultValue));
    dropdown.onValueChanged.AddListener(owner, [key = std::move(key)](int index) { Settings::SetInt(key, index); });
}

void ShadersToggle::Describe(Fields& fields) {
    fields.Required("toggle", &ShadersToggle::toggle).Required("KeyName", &ShadersToggle::KeyName);
}

void ShadersToggle::Awake() {
    // The toggle's own state has to be read before BindFlag overwrites it with the stored one.
    const bool defaultValue = KeyName == "OcclusionCulling" ? GameOptimizer::OptimizationDefault() : toggle->IsOn();
    BindFlag(*this, *toggle, KeyName, defaultValue);
}

void HudToggle::Describe(Fields& fields) {
    fields.Optional("Setting", &HudToggle::Setting).Optional("IsTypeHud", &HudToggle::IsTypeHud);
    fields.Optional("DefaultVal", &HudToggle::DefaultVal);
}

void HudToggle::Awake() {
    if (IsTypeHud) return BindChoice(*this, *Get<Dropdown>(), Setting, DefaultVal);
    Toggle& toggle = *Get<Toggle>();
    const std::string hudEnabled = Settings::GetString(Setting, "true");
    // Any other stored text leaves the toggle in the state it had, and stays stored until the
    // player changes it.
    if (hudEnabled == "true" || hudEnabled == "false") toggle.SetValueWithoutNotify(hudEnabled == "true");
    toggle.onValueChanged.AddListener(*this, [this](bool on) { Settings::SetString(Setting, on ? "true" : "false"); });
}

void CopyrightToggle::Awake() {
    BindFlag(*this, *Get<Toggle>(), "CopyrightMusic", true);
}

void MouseSliderScript::Awake() {
    Slider& slider = *Get<Slider>();
    slider.SetValueWithoutNotify(Settings::GetFloat("TurnSensitivity", 1));
    slider.onValueChanged.AddListener(*this, [](float speed) { Settings::SetFloat("TurnSensitivity", speed); });
}

void AudioManagerSlider::Describe(Fields& fields) {
    using Self = AudioManagerSlider;
    fields.Required("VolumeValue", &Self::VolumeValue).Required("slider", &Self::slider);
    fields.Required("PercentageText", &Self::PercentageText);
}

void AudioManagerSlider::Awake() {
    // Must run before the first Change, which overwrites the "100.0%" it looks for. "Music:
    // 100.0%" becomes "Music: {VOL}", and a level of 0.5 then shows as "Music: 50.0%".
    PercentageTemplate = Replace(PercentageText->text, "100.0%", "{VOL}");
    slider->onValueChanged.AddListener(*this, [this](float level) { Change(level); });
    // Follows the listener, so that loading the stored level can run Change, which applies the
    // volume and fills in the text.
    slider->SetValue(Settings::GetFloat("Volume_" + VolumeValue, 1));
}

void AudioManagerSlider::Change(float level) {
    InputManager::ApplyVolume(VolumeValue, level);
    PercentageText->text = Replace(PercentageTemplate, "{VOL}", Percentage(level));
    Settings::SetFloat("Volume_" + VolumeValue, level);
}

void TimeSpeedSlider::Describe(Fields& fields) {
    fields.Required("slider", &TimeSpeedSlider::slider).Required("speedValue", &TimeSpeedSlider::speedValue);
}

void TimeSpeedSlider::OnEnable() {
    // A missing setting reads as 0 and so falls under the limit as well.
    if (Settings::GetFloat("TimeSpeed", 0) < kSlowestSpeed) Settings::SetFloat("TimeSpeed", 1);
    slider->SetValueWithoutNotify(Settings::GetFloat("TimeSpeed", 1));
    slider->interactable = !IsMultiplayer();
    // This runs on every enable, and listeners would pile up otherwise. It also drops listeners
    // that other code has put on this slider.
    slider->onValueChanged.RemoveAllListeners();
    slider->onValueChanged.AddListener(*this, [this](float speed) {
        // Asked again at each change, because the answer may differ from the one that set
        // interactable.
        if (IsMultiplayer()) return;
        Settings::SetFloat("TimeSpeed", speed);
        Show(speed);
    });
    // The silent set above raised no event, so the label and the time scale are brought up to date
    // by hand.
    Show(slider->Value());
}

void TimeSpeedSlider::Update() {
    // Goes through the notifying setter, so the listener stores and shows the 1 just as if the
    // slider had been dragged.
    if (!IsMultiplayer() && Input::WentDown(Key::R)) slider->SetValue(1);
}

void TimeSpeedSlider::Show(float speed) {
    // A paused game takes up the new speed when it goes on.
    if (!IsMultiplayer() && Scenes::ActiveName() == "MainMenu") Time::SetScale(speed);
    speedValue->text = Percentage(speed);
}

void VolumeTest::Describe(Fields& fields) {
    fields.Required("audioToPlay", &VolumeTest::audioToPlay).Required("buttonToPress", &VolumeTest::buttonToPress);
    fields.Optional("AudioGroup", &VolumeTest::group);
}

void VolumeTest::Awake() {
    audioPlayer = object.Add<AudioSource>();
    audioPlayer->group = group;
    // Lets the sample sound while the listener is paused, as it may be when the options lie over a
    // paused game.
    audioPlayer->ignoreListenerPause = true;
    object.Add<AudioSourceSpeed>();
    buttonToPress->onClick.AddListener(*this, [this] { audioPlayer->PlayClip(audioToPlay); });
}

void VolumeTest::Update() {
    const bool playing = audioPlayer->IsPlaying();
    // Locked until the sample ends, so presses cannot restart it halfway; label and lock follow
    // the same reading.
    buttonToPress->interactable = !playing;
    buttonToPress->object.GetInChildren<Text>()->text = playing ? "Playing audio." : "Test Audio";
}

void AdvancedOptionHelp::Describe(Fields& fields) {
    using Self = AdvancedOptionHelp;
    fields.Required("helpText", &Self::helpText).Action("Button_OnClick", &Self::Button_OnClick);
}

void AdvancedOptionHelp::Button_OnClick(const std::string& help) {
    // A backslash followed by an n, two characters in the incoming text, becomes a real line
    // break.
    helpText->text = Replace(help, "\\n", "\n");
}

bool AreOptionsOverGame() {
    // Options opened on top of the main menu do not count, since the active scene is then still
    // "MainMenu".
    return Scenes::ActiveName() != "OptionsMenu" && Scenes::ActiveName() != "MainMenu";
}

void SettingsEnabler::Update() {
    // Repeated every frame, which also overrules code that enables the control later, such as
    // TimeSpeedSlider::OnEnable. Nothing here unlocks it again.
    if (AreOptionsOverGame()) Get<Control>()->interactable = false;
}

void DuplicateManager::Describe(Fields& fields) {
    fields.Optional("sceneName", &DuplicateManager::sceneName);
}

void DuplicateManager::Awake() {
    // Counted once, so both tests judge the same number. One scene: nothing happens. Two: only
    // this object goes. Three or more: sceneName is unloaded as well.
    const size_t loaded = Scenes::LoadedNames().size();
    if (loaded > 2) Scenes::Unload(sceneName);
    // Has to come last: it destroys the object that holds this component, so no member may be used
    // afterwards.
    if (loaded > 1) DestroyImmediate(object);
}

}  // namespace zt
