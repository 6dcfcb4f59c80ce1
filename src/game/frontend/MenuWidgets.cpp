#include "game/frontend/MenuWidgets.h"

#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"

namespace zt {

const Registration<NewButton> newButton{"NewButton"};
const Registration<HoverText> hoverText{"HoverText"};
const Registration<BasicMenu> basicMenu{"BasicMenu"};
const Registration<SpinSprite> spinSprite{"SpinSprite"};

void HoverText::Describe(Fields& fields) {
    fields.Required("buttons", &HoverText::buttons)
        .Required("texts", &HoverText::texts)
        .Required("text", &HoverText::text);
}

void HoverText::Update() {
    for (size_t i = 0; i < texts.size(); ++i) {
        if (buttons.at(i)->isHighlighted()) text->text = texts[i];
    }
}

void HoverText::SetTextOf(const NewButton& button, std::string help) {
    texts.at(std::ranges::find(buttons, &button, &Ref<NewButton>::Pointer) - buttons.begin()) = std::move(help);
}

void BasicMenu::Describe(Fields& fields) {
    fields.Required("Menu", &BasicMenu::Menu);
}

void BasicMenu::Update() {
    const bool covered = Scenes::LoadedNames().size() > 1;
    if (std::exchange(IsShown, covered) != covered) Menu->SetActive(!covered);
}

void SpinSprite::Describe(Fields& fields) {
    fields.Optional("speed", &SpinSprite::speed);
}

void SpinSprite::Update() {
    object.Rotate({0, 0, speed * Time::Delta()});
}

}  // namespace zt
