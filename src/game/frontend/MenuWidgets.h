#pragma once

#include "engine/ui/Button.h"

namespace zt {

class Text;

/// A button that others can ask whether it is pointed at, or selected by the keys or a pad, even while it cannot be
/// pressed.
class NewButton : public Button {
public:
    /// While a pad is plugged in only the selection counts, wherever the pointer rests meanwhile.
    bool isHighlighted() const;
};

/// One line of help that a group of buttons shares.
class HoverText : public Component {
public:
    Refs<NewButton> buttons;
    std::vector<std::string> texts;  ///< one a button
    Ref<Text> text;

    static void Describe(Fields& fields);
    void Update() override;

    void SetTextOf(const NewButton& button, std::string help);
};

/// Hides a menu while another scene lies on top of it.
class BasicMenu : public Component {
public:
    Ref<Object> Menu;

    static void Describe(Fields& fields);
    void Update() override;

private:
    bool IsShown = false;  ///< the other scene is
};

/// A button that goes on clicking for as long as it is held, once a frame, and underlines its words while it is
/// pointed at.
class ButtonUISelection : public Control {
public:
    Signal<> onClick;

    static void Describe(Fields& fields);
    void Update() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnDisable() override;

private:
    /// Keys and pads press without holding.
    void Activate() override;

    bool held = false;
    bool raisedWhileHeld = false;
    std::string plainText;
};

class SpinSprite : public Component {
public:
    float speed = 10;  ///< degrees a second

    static void Describe(Fields& fields);
    void Update() override;
};

}  // namespace zt
