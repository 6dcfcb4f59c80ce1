#pragma once

#include "engine/audio/AudioGroup.h"
#include "engine/audio/Clip.h"
#include "engine/scene/Component.h"

/// The small controls of the options. Each shows one setting, and stores it on every change.
namespace zt {

class AudioSource;
class Button;
class Dropdown;
class Slider;
class Text;
class Toggle;

/// Makes the toggle show that flag and store it.
void BindFlag(Component& owner, Toggle& toggle, std::string key, bool defaultValue);
/// Makes the dropdown show that index and store it.
void BindChoice(Component& owner, Dropdown& dropdown, std::string key, int defaultValue);

/// Any flag. The toggle's first state is the default.
class ShadersToggle : public Component {
public:
    Ref<Toggle> toggle;
    std::string KeyName;

    static void Describe(Fields& fields);
    void Awake() override;
};

/// A setting of the HUD: the text "true" or "false" on a toggle or, with `IsTypeHud`, an index on a dropdown.
class HudToggle : public Component {
public:
    std::string Setting = "Hud";
    bool IsTypeHud = false;
    int DefaultVal = 1;

    static void Describe(Fields& fields);
    void Awake() override;
};

class CopyrightToggle : public Component {
public:
    void Awake() override;
};

class MouseSliderScript : public Component {
public:
    void Awake() override;
};

class AudioManagerSlider : public Component {
public:
    /// A name that `InputManager::ApplyVolume` takes.
    std::string VolumeValue;
    Ref<Slider> slider;
    /// Its "100.0%" stands for the level.
    Ref<Text> PercentageText;

    static void Describe(Fields& fields);
    void Awake() override;

private:
    void Change(float level);

    std::string PercentageTemplate;
};

/// The game's speed. R puts it back.
class TimeSpeedSlider : public Component {
public:
    Ref<Slider> slider;
    Ref<Text> speedValue;

    static void Describe(Fields& fields);
    void OnEnable() override;
    void Update() override;

private:
    void Show(float speed);
};

/// Plays a sample of one mixer group.
class VolumeTest : public Component {
public:
    ClipRef audioToPlay;
    Ref<Button> buttonToPress;
    AudioGroup group = AudioGroup::Sound;

    static void Describe(Fields& fields);
    void Awake() override;
    void Update() override;

private:
    Ref<AudioSource> audioPlayer;
};

class AdvancedOptionHelp : public Component {
public:
    Ref<Text> helpText;

    static void Describe(Fields& fields);
    void Button_OnClick(const std::string& help);
};

/// Whether the options lie on top of a running game.
bool AreOptionsOverGame();

/// Locks the control on its object anywhere but in the menus.
class SettingsEnabler : public Component {
public:
    void Update() override;
};

/// Removes what the options need only when they are a scene of their own.
class DuplicateManager : public Component {
public:
    std::string sceneName = "OptionsMenu";

    static void Describe(Fields& fields);
    void Awake() override;
};

}  // namespace zt
