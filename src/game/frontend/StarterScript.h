#pragma once

#include "engine/audio/Clip.h"
#include "engine/scene/Component.h"

namespace zt {

class Animator;
class AudioSource;
class Button;
class CanvasGroup;
class HoverText;
class NewButton;
class SceneLoadAwake;
class Text;

/// The mode select. It owns the settings "ModeSelected" (the scene), "CurrentMode" (the rule) and "ModeType" (the
/// variant).
class StarterScript : public Component {
public:
    Ref<Button> mainMenuButton, newGameMode, SaveSystem, playButton;
    Ref<NewButton> multiplayerButton;
    Ref<HoverText> hoverText;
    Ref<Animator> animator;
    Ref<Animator> buttonAnim;
    Ref<Animator> slider;  ///< of the collected-items panel
    Ref<CanvasGroup> ModeSelectScreen;
    Ref<SceneLoadAwake> sceneLoadAwake;
    Ref<AudioSource> audioDevice;  ///< plays the menu's loop
    Ref<AudioSource> ad;           ///< the doors and the buzzer
    ClipRef aud_open, aud_close, aud_buzz;

    // What the chooser shows once NULL has been found.
    Ref<Object> mainModes, SHHModes, SHHAbort, SHHReal, NULLBG;
    Ref<Text> AttemptsText;  ///< on the abort panel

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;

    void ChooseMode();
    void ChooseStoryMode(const std::string& type);
    /// In the second school.
    void ChooseStoryModeNEW(const std::string& type);
    void ChooseEndlessModeToPlay(const std::string& scene);
    void ChooseModeToPlay(const std::string& scene);
    static void SelectFarmingMode(const std::string& farmMode);
    static void SetRandom(bool random);
    void CloseChooser();
    void Play();

    /// Gives back every other lesson.
    void AbortNullStyle();
    static void OpenSaves();
    static bool HasSaves();
    static void ClearSavedSlots();

private:
    Routine Intro(bool thenChoose);
    Routine T_Show();
    Routine T_Hide();
    void SetInteractableButton(bool state);
    void ChooseStory(const std::string& scene, const std::string& type);
    /// Tells whether the chooser should open by itself.
    bool OfferNull();
    /// Hides the prizes and lets the pointer through them, or shows them again.
    void ShowPrizes(bool shown);
    void StartDelay();
    /// Asks the backend whether this version may play with others.
    Routine E01459();

    static inline bool HasKnowledged = false;

    bool chooseMode = false;  ///< the chooser is open
    bool ShownFirst = false;
    bool isInteractable = false;
    RoutineHandle fading;
};

/// Shows the current choice.
class StarterTextScript : public Component {
public:
    Ref<Text> text, seedText, type;

    static void Describe(Fields& fields);
    void Update() override;
};

}  // namespace zt
