/*
 * Shows a message for a set time and then destroys root. StartWork fills in the text and starts
 * the countdown, Update runs it down, and the Exit action can end it early.
 */
#include "game/Platforms/PlatformsErrorMessage.h"

#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace zt {

const Registration<PlatformsErrorMessage> registration{"PlatformsErrorMessage"};

void PlatformsErrorMessage::Describe(Fields& fields) {
    fields.Required("root", &PlatformsErrorMessage::root).Required("text", &PlatformsErrorMessage::text);
    fields.State("deleteTimer", &PlatformsErrorMessage::deleteTimer);
    fields.Action("Exit", &PlatformsErrorMessage::Exit);
}

void PlatformsErrorMessage::Update() {
    // Until StartWork is called the timer may still be 0, and counting would destroy the popup at
    // its first update.
    if (!isActive) return;
    deleteTimer -= Time::UnscaledDelta();
    if (deleteTimer <= 0) Exit();
}

void PlatformsErrorMessage::StartWork(const std::string& message, float seconds) {
    text->text = RichText::Literal(message);
    deleteTimer = seconds;
    isActive = true;
}

void PlatformsErrorMessage::Exit() const {
    Destroy(root);
}

}  // namespace zt
