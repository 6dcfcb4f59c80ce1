/*
 * Shows short notices over the HUD of a multiplayer game and finds the manager's sounds by name.
 * CreateMiniMessage clones a template line and fills it in; from then on the line runs itself
 * through Update, first counting down on its slider, then waiting out its exit animation, then
 * destroying itself. Both waits use unscaled time, so slowing the game's clock does not stretch
 * them.
 */
#include "game/multiplayer/MiniEventMessage.h"

#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Settings.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/session/controller/GameControllerScript.h"

namespace zt {
namespace {

const Registration<MiniEventMessage> registration{"MiniEventMessage"};

/// Canvas units between the text and the line's edges.
constexpr float kLinePadding = 11;
/// The background shows the game through it, whatever colour it is given.
constexpr float kBackgroundAlpha = 0.47f;

}  // namespace

void MiniEventMessage::Describe(Fields& fields) {
    using Self = MiniEventMessage;
    fields.Required("slider", &Self::slider).Required("This", &Self::This);
    fields.Required("MessageText", &Self::MessageText).Required("MessageTextRect", &Self::MessageTextRect);
    fields.Required("Anim", &Self::Anim);
    fields.Optional("destroyTimer", &Self::destroyTimer);
    fields.State("Message", &Self::Message).State("disappearMessageTimer", &Self::disappearMessageTimer);
    fields.Readout("IsDestroying", &Self::IsDestroying);
    fields.Action("Disappear", &Self::Disappear);
}

void MiniEventMessage::Start() {
    StartLogMessage();
    // Update holds the countdown until this is set, so the slider's maximum above is taken from
    // the full time.
    StartTimer = true;
}

void MiniEventMessage::StartLogMessage() {
    MessageText->text = Message.empty() ? "No message was provided." : Message;
    slider->maxValue = disappearMessageTimer;
}

void MiniEventMessage::Disappear() {
    destroying = true;
    Anim->SetTrigger("disappear");
}

void MiniEventMessage::Update() {
    // Checked before StartTimer, so a line dismissed through Disappear leaves even if its
    // countdown never began. With a timer of 5 and the default destroyTimer of 2, a line lasts
    // about 7 seconds.
    if (destroying) {
        destroyTimer -= Time::UnscaledDelta();
        if (destroyTimer <= 0) Destroy(object);
        return;
    }
    if (!StartTimer) return;
    disappearMessageTimer -= Time::UnscaledDelta();
    if (disappearMessageTimer <= 0) return Disappear();
    slider->SetValue(disappearMessageTimer);
    This->sizeDelta.x = MessageText->PreferredSize().x + kLinePadding;
}

void MultiplayerManager::CreateMiniMessage(const std::string& Message, Color BGColor, float timer) {
    // A setting never stored counts as on; any stored value other than "true" drops the notice.
    if (Settings::GetString("MPPopups", "true") != "true") return;
    // Activate sets gc; until then the controller is searched for.
    const Ref<GameControllerScript> controller = gc ? gc : Find<GameControllerScript>();
    if (!MiniMessage || !controller || !controller->MultiplayerEvents) return;
    Object& line = Instantiate(*MiniMessage, controller->MultiplayerEvents);
    line.SetActive(true);
    line.GetInChildren<Image>()->color = BGColor.WithAlpha(kBackgroundAlpha);
    MiniEventMessage& message = *line.Get<MiniEventMessage>();
    message.Message = Message;
    message.disappearMessageTimer = timer;
    message.StartLogMessage();
}

// Ignores case and skips empty entries; the first match wins, and no match gives an empty ClipRef.
ClipRef MultiplayerManager::GetAudio(std::string_view name) {
    const std::string wanted = ToLower(name);
    for (const ClipRef& clip : soundStatic) {
        if (clip && ToLower(clip.Name()) == wanted) return clip;
    }
    return {};
}

}  // namespace zt
