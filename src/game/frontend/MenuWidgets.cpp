/*
 * Small menu widgets that mostly poll state once a frame: shared help text, a menu that hides
 * under other scenes, a button that repeats while held, and a spinning object. HoverText relies on
 * NewButton to say which button is highlighted.
 */
#include "game/frontend/MenuWidgets.h"

#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Navigation.h"
#include "engine/ui/Text.h"
#include "game/Platforms/Controller.h"

namespace zt {

const Registration<NewButton> newButton{"NewButton"};
const Registration<HoverText> hoverText{"HoverText"};
const Registration<BasicMenu> basicMenu{"BasicMenu"};
const Registration<SpinSprite> spinSprite{"SpinSprite"};
const Registration<ButtonUISelection> buttonUISelection{"ButtonUISelection"};

bool NewButton::isHighlighted() const {
    return GamePadController::IsAnyGamepadConnected() ? Navigation::IsShownOn(object) : IsHighlighted();
}

void HoverText::Describe(Fields& fields) {
    fields.Required("buttons", &HoverText::buttons)
        .Required("texts", &HoverText::texts)
        .Required("text", &HoverText::text);
}

void HoverText::Update() {
    for (size_t i = 0; i < texts.size(); ++i) {
        // With no button highlighted the last help stays; with several, the highest index wins.
        // There must be at least as many buttons as texts, or at() throws.
        if (buttons.at(i)->isHighlighted()) text->text = texts[i];
    }
}

void HoverText::SetTextOf(const NewButton& button, std::string help) {
    // An unknown button yields the index one past the last button, which at() rejects when there
    // is one text a button.
    texts.at(std::ranges::find(buttons, &button, &Ref<NewButton>::Pointer) - buttons.begin()) = std::move(help);
}

void BasicMenu::Describe(Fields& fields) {
    fields.Required("Menu", &BasicMenu::Menu);
}

void BasicMenu::Update() {
    const bool covered = Scenes::LoadedNames().size() > 1;
    // Acts only when the state changes, so between changes other code may switch Menu itself.
    if (std::exchange(IsShown, covered) != covered) Menu->SetActive(!covered);
}

void ButtonUISelection::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Optional("onClick", &ButtonUISelection::onClick);
}

void ButtonUISelection::Update() {
    if (const Ref<Text> label = object.GetInChildren<Text>()) {
        // Text that starts with the tag is taken as this method's own underlining from an earlier
        // frame. Anything else is a new label and becomes the plain text.
        if (!label->text.starts_with("<u>")) plainText = label->text;
        label->text = IsHovered() && IsInteractable() ? "<u>" + plainText + "</u>" : plainText;
    }
    if (held && IsInteractable()) {
        raisedWhileHeld = true;
        onClick.Raise();
    }
}

void ButtonUISelection::Activate() {
    // After a hold that already raised clicks, this one is swallowed. A press too short for any
    // Update to see leaves the flag false and still gets its single click here.
    if (!std::exchange(raisedWhileHeld, false)) onClick.Raise();
}

void ButtonUISelection::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    held = true;
    raisedWhileHeld = false;
}

void ButtonUISelection::OnPointerUp(const Pointer& pointer) {
    Control::OnPointerUp(pointer);
    held = false;
}

void ButtonUISelection::OnDisable() {
    Control::OnDisable();
    // A button disabled in mid-press may get no pointer-up, and would go on clicking once enabled
    // again.
    held = false;
}

void SpinSprite::Describe(Fields& fields) {
    fields.Optional("speed", &SpinSprite::speed);
}

void SpinSprite::Update() {
    object.Rotate({0, 0, speed * Time::Delta()});
}

}  // namespace zt
