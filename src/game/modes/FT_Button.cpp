/*
 * Steps its digit on by one for each press within reach and shows it, but only while the manager's
 * wall is active. The manager reads Num from here to test the code.
 */
#include "game/modes/FT_Button.h"

#include "engine/scene/Registry.h"
#include "engine/ui/WorldText.h"
#include "game/modes/FT_ButtonManager.h"

namespace zt {
namespace {

const Registration<FT_Button> registration{"FT_Button"};

constexpr int kDigits = 10;

}  // namespace

void FT_Button::Describe(Fields& fields) {
    fields.Required("Text", &FT_Button::Text).Required("Manager", &FT_Button::Manager);
    fields.State("Num", &FT_Button::Num);
}

void FT_Button::Awake() {
    Text->text = "0";
}

void FT_Button::Update() {
    if (!Manager->Wall->IsActive() || !aim.Pressed(kReach)) return;
    Num = (Num + 1) % kDigits;
    Text->text = std::to_string(Num);
}

}  // namespace zt
