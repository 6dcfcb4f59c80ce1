/*
 * Carries the behaviour that controls share. Pointer handlers only record state and raise signals,
 * and `LateUpdate` turns that state into a picture or tint on the image. Clicks and presses from
 * the keys meet in `Press`, which asks `IsInteractable` before it calls the derived class's
 * `Activate`.
 */
#include "engine/ui/Control.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Navigation.h"

namespace zt {
namespace {

constexpr Color kHoverTint{1, 0.94f, 0.7f};
constexpr Color kPressedTint{0.8f, 0.74f, 0.55f};
constexpr Color kDisabledTint{0.7f, 0.7f, 0.7f, 0.6f};

/// It outlives the scene, since a click often ends that.
AudioSource& Speaker() {
    static Ref<AudioSource> speaker;
    // Made at the first click that has a sound, and again if the reference has become empty.
    if (!speaker) {
        Object& object = CreateObject("Interface Sounds");
        KeepAcrossLoads(object);
        speaker = object.Add<AudioSource>();
        speaker->ignoreListenerPause = true;
    }
    return *speaker;
}

}  // namespace

void Control::Describe(Fields& fields) {
    fields.Optional("interactable", &Control::interactable).Optional("targetImage", &Control::targetImage);
    fields.Optional("hoverImage", &Control::hoverImage).Optional("pressedImage", &Control::pressedImage);
    fields.Optional("disabledImage", &Control::disabledImage).Optional("clickSound", &Control::clickSound);
    fields.Optional("cancel", &Control::cancel).Optional("selectedFirst", &Control::selectedFirst);
    fields.Optional("onEnter", &Control::onEnter).Optional("onExit", &Control::onExit);
}

// The first state that holds wins: disabled, then pressed, then lit. The image's state is written
// anew on each call, so a value set from elsewhere does not last.
void Control::LateUpdate() {
    const Ref<Image> shown = targetImage ? targetImage : Get<Image>();
    if (!shown) return;
    const auto show = [&](const PictureRef& picture, Color tint) {
        shown->stateImage = picture;
        // A picture for the state is shown untinted. Without one, `stateImage` is cleared and the
        // tint alone marks the state.
        shown->stateTint = picture ? kWhite : tint;
    };
    if (!IsInteractable()) return show(disabledImage, kDisabledTint);
    if (pressed) return show(pressedImage, kPressedTint);
    // While the keys or a pad steer, a mouse that was left on another control does not light it.
    const bool lit = Navigation::IsShown() ? Navigation::IsShownOn(object) : hovered;
    show(lit ? hoverImage : nullptr, lit ? kHoverTint : kWhite);
}

void Control::OnDisable() {
    // The pointer's exit or release may not reach a disabled control, and it would come back
    // looking hovered or pressed. `onExit` is not raised here.
    hovered = pressed = false;
}

void Control::OnPointerEnter(const Pointer& /*pointer*/) {
    hovered = true;
    onEnter.Raise();
}

void Control::OnPointerExit(const Pointer& /*pointer*/) {
    hovered = false;
    onExit.Raise();
}

void Control::OnPointerDown(const Pointer& /*pointer*/) {
    pressed = true;
}

void Control::OnPointerUp(const Pointer& /*pointer*/) {
    pressed = false;
}

void Control::OnPointerClick(const Pointer& /*pointer*/) {
    Press();
}

bool Control::IsHighlighted() const {
    return hovered || Navigation::IsShownOn(object);
}

void Control::Press() {
    if (!IsInteractable()) return;
    // The sound comes before `Activate`, whose listeners may load another scene or destroy this
    // control.
    if (clickSound) Speaker().PlayOneShot(clickSound);
    Activate();
}

bool Control::IsInteractable() const {
    // The walk starts at the control's own object. One enabled group that forbids it is enough, at
    // any height, and a group nearer to the control cannot allow it again.
    for (Ref<Object> above = object; above; above = above->Parent()) {
        const Ref<CanvasGroup> group = above->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return interactable;
}

}  // namespace zt
