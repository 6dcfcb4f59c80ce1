#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

/// Small parts of the options, the login screen and the credits.
namespace zt {

class AudioSource;
class Button;
class Dropdown;
class Graphic;
class Text;
class TextField;

/// The button on its object shows a screen.
class BasicButtonScript : public Component {
public:
    Ref<Object> screen;

    static void Describe(Fields& fields);
    void Start() override;
};

/// The button on its object hides a screen.
class BackButtonScript : public BasicButtonScript {
public:
    void Start() override;
};

/// Shows the page of the button that was pressed last, and at first the first.
class Tabs : public Component {
public:
    Refs<Button> buttons;
    Refs<Object> pages;  ///< one a button

    static void Describe(Fields& fields);
    void Start() override;

private:
    void Show(size_t chosen);
};

/// Pauses all other music while its object is active.
class SoloMusic : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    Refs<AudioSource> paused;
};

/// Styles for a text that is pointed at.
class TextSelectHover : public Component {
public:
    Ref<Text> text;

    static void Describe(Fields& fields);
    void Start() override;
    void OnDisable() override { Normal(); }

    void Underline();
    void RedColor();
    void Normal();

private:
    std::optional<Color> regularColor;
};

/// Takes the graphic on its object through the colours, round and round.
class RainbowBackground : public Component {
public:
    std::vector<Color> rainbow;

    static void Describe(Fields& fields);
    void Update() override;

private:
    float time = 0;  ///< 0 to 1
};

class FPScript : public Component {
public:
    Ref<Text> fpsText;

    static void Describe(Fields& fields);
    void Update() override;

private:
    float deltaTime = 0;  ///< the frame time, smoothed
};

/// A pocket calculator.
class CalcuateScript : public Component {
public:
    Ref<TextField> Num1Text, Num2Text;
    Ref<Dropdown> Symbol;
    Ref<Text> Answer;

    static void Describe(Fields& fields);
    void Update() override;

    void CalcuateAnswer();

private:
    float num1 = 0;
    float num2 = 0;
    float solution = 0;
    bool DivideByZero = false;
};

}  // namespace zt
