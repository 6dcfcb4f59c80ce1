#pragma once

#include "engine/audio/Clip.h"
#include "engine/base/Version.h"
#include "engine/render/Picture.h"
#include "engine/scene/Signal.h"

/// The components of the scene "MainMenu".
namespace zt {

class AudioSource;
class CanvasGroup;
class Control;
class Sprite;
class Text;

class MainMenuScript : public Component {
public:
    Ref<CanvasGroup> canvasGroup;  ///< a cover that fades in on the way to the shop
    Ref<AudioSource> MusicAudio;
    ClipRef mus_NoMelodyTheme;

    static void Describe(Fields& fields);
    void Start() override;

    Routine GoToShop();
};

class StartButton : public Component {
public:
    Ref<Object> Transition;

    static void Describe(Fields& fields);
    void Start() override;

    void StartGame();
};

/// A figure in the picture behind the menu that can be clicked.
class MainMenuButton : public Component {
public:
    PictureRef hoveredSprite;
    Signal<> onClick;

    static void Describe(Fields& fields);
    void Awake() override;
    void Update() override;

private:
    bool IsPointedAt() const;

    Ref<Sprite> thisSprite;
    PictureRef normalSprite;
    Ref<Object> MainCanvas;
};

/// Startles the player on the very first visit.
class MainMenuButtonTovinScript : public Component {
public:
    ClipRef jumpscareAudio;

    static void Describe(Fields& fields);
    void Start() override;
};

/// The coin counter, and the question that leads to the shop.
class CoinScript : public Component {
public:
    Ref<Text> coinsText;
    Ref<Object> box;
    Ref<Text> titleText, text, okButton, cancelButton;

    static void Describe(Fields& fields);
    void Start() override;

    /// Cut, never rounded up: 1999 is "1.9K".
    static std::string AbbreviateNumber(int number);
    void Buy();
    void Accept();
    void HideBox();
};

/// Makes its button open the shop prompt of the scene's coin counter.
class CoinButtonScript : public Component {
public:
    Ref<CoinScript> coin;
    std::string buyName;
    int buyCost = 0;

    static void Describe(Fields& fields);
    void Start() override;
};

/// Says goodbye and shows the credits. A second press quits at once.
class ExitButtonScript : public Component {
public:
    ClipRef audio2;
    Ref<Control> settingsButton;

    static void Describe(Fields& fields);
    void Start() override;

    void ExitGame();

private:
    Routine Farewell();

    bool exited = false;
};

class ModVersionCheck : public Component {
public:
    void Start() override;

    /// Without its trailing zeros: "V3", "V3.0.2".
    static std::string LabelOf(const Version& version);
};

}  // namespace zt
