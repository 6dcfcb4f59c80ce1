/*
 * Fills the card once at the start. The score's key is "HighBooks_" followed by the scene name, so
 * the default reads "HighBooks_School", and 0 is shown where none is stored.
 */
#include "game/modes/EndlessTextScript.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "game/core/Settings.h"

namespace zt {

const Registration<EndlessTextScript> registration{"EndlessTextScript"};

void EndlessTextScript::Describe(Fields& fields) {
    fields.Required("text", &EndlessTextScript::text).Optional("Scene", &EndlessTextScript::Scene);
}

void EndlessTextScript::Start() {
    text->text = format("Endless Mode:\nCollect as many notebooks as you can!\nHigh Score:\n{} Notebooks",
                        Settings::GetInt("HighBooks_" + Scene, 0));
}

}  // namespace zt
