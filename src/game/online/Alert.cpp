/*
 * Fetches a text once at the start, unless the game is offline, and shows it in a banner; a failed
 * request is only logged.
 */
#include "game/online/Alert.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "game/core/ApplicationConfigure.h"
#include "game/core/console.h"
#include "game/online/Backend.h"

namespace zt {
namespace {

const Registration<Alert> registration{"Alert"};

constexpr int kLongestAlert = 400;

}  // namespace

void Alert::Describe(Fields& fields) {
    fields.Required("message", &Alert::message).Required("text", &Alert::text);
}

void Alert::Start() {
    if (!ApplicationConfigure::IsOffline()) StartRoutine(Fetch());
}

Routine Alert::Fetch() {
    WebRequest request = Backend::Get("alertMessage");
    co_await request.Send();
    if (!request.Succeeded()) co_return console::error("Unable to receive alert message: " + request.ErrorText());
    text->text = Left(request.Text(), kLongestAlert);
    // An empty answer means there is no news, so the banner is hidden.
    message->SetActive(!text->text.empty());
}

}  // namespace zt
