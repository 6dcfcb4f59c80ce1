/*
 * Shows a shortened message, with the trace beside it, and destroys its object when the time given
 * to Bind runs out. Opening the details stops the clock, and closing them lets it go on from where
 * it stood.
 */
#include "game/core/ErrorMessage.h"

#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"

namespace zt {
namespace {

const Registration<ErrorMessage> registration{"ErrorMessage"};

constexpr int kLongestMessage = 150;

}  // namespace

void ErrorMessage::Describe(Fields& fields) {
    fields.Required("messageText", &ErrorMessage::messageText).Required("stackText", &ErrorMessage::stackText);
    fields.Action("ShowDetails", &ErrorMessage::ShowDetails).Action("Close", &ErrorMessage::Close);
}

void ErrorMessage::Bind(const std::string& message, const std::string& trace, float timer) {
    // A message of 200 characters shows its first 150 and three dots.
    messageText->text = CharacterCount(message) < kLongestMessage ? message : Left(message, kLongestMessage) + "...";
    stackText->text = trace;
    disappearMessageTimer = timer;
}

void ErrorMessage::Update() {
    // Unscaled time, so slowing the game does not hold the box.
    if (countdownTimer) disappearMessageTimer -= Time::UnscaledDelta();
    if (disappearMessageTimer <= 0) Close();
}

void ErrorMessage::ShowDetails(bool show) {
    countdownTimer = !show;
    stackText->object.Parent()->SetActive(show);
}

void ErrorMessage::Close() {
    Destroy(object);
}

}  // namespace zt
