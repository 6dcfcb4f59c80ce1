#pragma once

#include "engine/audio/Clip.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "engine/ui/PointerHandler.h"

namespace zt {

class Image;

/// What all controls share: they can be switched off, and show hover, press and that state on an image.
class Control : public Component, public PointerHandler {
public:
    bool interactable = true;
    /// Its object's own image, unless another is given. It is tinted for a state that has no picture.
    Ref<Image> targetImage;
    PictureRef hoverImage;
    PictureRef pressedImage;
    PictureRef disabledImage;
    ClipRef clickSound;
    /// Pressed by the way back, Escape or a pad's east button, while its screen is the one being steered.
    bool cancel = false;
    /// Where the selection starts on its screen, in place of the first control in reading order.
    bool selectedFirst = false;
    /// Raised on a control that is not interactable too.
    Signal<> onEnter;
    Signal<> onExit;

    static void Describe(Fields& fields);
    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerEnter(const Pointer& pointer) override;
    void OnPointerExit(const Pointer& pointer) override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerClick(const Pointer& pointer) override;
    bool KeepsDrags() const override { return false; }

    /// Its own flag, and those of the groups around it.
    bool IsInteractable() const;
    bool IsHovered() const { return hovered; }
    /// Under the pointer, or showing the selection of the keys or a pad.
    bool IsHighlighted() const;
    /// As a click, from the keys or a pad.
    void Press();

protected:
    /// A click while it is interactable.
    virtual void Activate() {}

private:
    bool hovered = false;
    bool pressed = false;
};

/// A control that holds a value. Its handlers hear only of real changes.
template <class Held>
class ValueControl : public Control {
public:
    Signal<Held> onValueChanged;

    Held Value() const { return Limit(value); }
    void SetValue(Held newValue) {
        const Held before = Value();
        SetValueWithoutNotify(std::move(newValue));
        if (Value() != before) onValueChanged.Raise(Value());
    }
    void SetValueWithoutNotify(Held newValue) { value = Limit(std::move(newValue)); }

protected:
    /// The nearest value that the control can hold.
    virtual Held Limit(Held wanted) const { return wanted; }
    /// For `Describe`: a scene sets the value silently, and perhaps before its limits; the driver as a player would.
    void SetField(Held newValue) {
        if (IsActiveAndEnabled()) return SetValue(std::move(newValue));
        value = std::move(newValue);
    }

private:
    Held value{};
};

}  // namespace zt
