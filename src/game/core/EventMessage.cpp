/*
 * Runs a notice through two phases. Until Disappear is called, Update either counts down a finite
 * time or, when Bind was given an infinite one, shows how long the work has taken. After that only
 * destroyTimer runs, which leaves the "disappear" animation two seconds before the object goes.
 */
#include "game/core/EventMessage.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace zt {
namespace {

const Registration<EventMessage> registration{"EventMessage"};

/// In seconds: the shortest countdown that is written out, and how long a box is busy before it says so.
constexpr float kLongCountdown = 45;
constexpr float kLongWait = 10;
constexpr int kMinute = 60;
constexpr int kHour = 3600;

}  // namespace

void EventMessage::Describe(Fields& fields) {
    fields.Required("panel", &EventMessage::panel).Required("messageText", &EventMessage::messageText);
    fields.Required("slider", &EventMessage::slider).Required("TimerText", &EventMessage::TimerText);
    fields.Required("button", &EventMessage::button);
    fields.Action("Disappear", &EventMessage::Disappear);
}

void EventMessage::Bind(const std::string& message, float timer, Action buttonAction, const std::string& buttonText) {
    SetText(message.empty() ? "No message was provided." : message);
    disappearMessageTimer = timer;
    // A countdown fills the slider in seconds; the busy sweep and SetProgress both work from 0 to
    // 1, so an infinite time needs a maximum of 1.
    slider->maxValue = std::isinf(timer) ? 1 : timer;
    TimerText->object.SetActive(timer >= kLongCountdown && !std::isinf(timer));
    button->object.SetActive(buttonAction != nullptr);
    if (!buttonAction) return;
    button->object.GetInChildren<Text>()->text = buttonText;
    button->onClick.AddListener(*this, [this, action = std::move(buttonAction)] { action(*this); });
}

void EventMessage::Tint(Color background) {
    panel->color = background.WithAlpha(panel->color.a);
}

void EventMessage::SetText(const std::string& text) {
    messageText->text = text;
}

void EventMessage::SetProgress(float value) {
    Progress = value;
    slider->direction = SliderDirection::LeftToRight;
    slider->SetValue(value);
}

void EventMessage::Disappear() {
    // The exchange lets only the first call set the trigger, so a button press and an expiring
    // countdown can both end up here.
    if (!std::exchange(destroying, true)) Get<Animator>()->SetTrigger("disappear");
}

void EventMessage::Update() {
    if (!destroying) return std::isinf(disappearMessageTimer) ? ShowBusy() : CountDown();
    destroyTimer -= Time::UnscaledDelta();
    if (destroyTimer <= 0) Destroy(object);
}

void EventMessage::CountDown() {
    disappearMessageTimer -= Time::UnscaledDelta();
    if (disappearMessageTimer <= 0) return Disappear();
    slider->SetValue(disappearMessageTimer);
    TimerText->text = WriteTime(disappearMessageTimer);
}

void EventMessage::ShowBusy() {
    DurationTimer += Time::UnscaledDelta();
    TimerText->object.SetActive(DurationTimer >= kLongWait);
    TimerText->text = "Busy for " + WriteTime(DurationTimer);
    // A known progress already owns the slider, so the sweep must not move it.
    if (!std::isinf(Progress)) return;

    slider->direction = INF_Forward ? SliderDirection::LeftToRight : SliderDirection::RightToLeft;
    InfiniteTimer += INF_Forward ? -Time::UnscaledDelta() : Time::UnscaledDelta();
    // At either end the direction is assigned, not toggled. An overshoot to 1.02 followed by a
    // short frame down to 1.01 still gives forward, where a toggle would turn back and stick.
    if (InfiniteTimer <= 0 || InfiniteTimer >= 1) INF_Forward = InfiniteTimer >= 1;
    slider->SetValue(InfiniteTimer);
}

std::string EventMessage::WriteTime(float seconds) {
    // 60 seconds still reads "60s", and 65 reads "1:05". From 3600 on the hours are written too.
    if (seconds <= kMinute) return format("{}s", RoundToInt(seconds));
    const int whole = FloorToInt(seconds);
    if (whole < kHour) return format("{}:{:02}", whole / kMinute, whole % kMinute);
    return format("{}:{:02}:{:02}", whole / kHour, whole % kHour / kMinute, whole % kMinute);
}

}  // namespace zt
