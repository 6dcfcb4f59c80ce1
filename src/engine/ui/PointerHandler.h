#pragma once

#include "engine/base/Math.h"

namespace zt {

/// The mouse, or one finger. Positions are pixels from the bottom left.
struct Pointer {
    static constexpr int kMouse = -1;

    int id = kMouse;
    Vec2 position{};
    /// Since the last frame.
    Vec2 delta{};
};

/// A second base for a component that takes pointer events. A press goes to the handlers of the nearest object that has
/// any, at or above the graphic that was hit, and its drags and its release follow it there. Enter and exit reach every
/// handler above that graphic.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerEnter(const Pointer& /*pointer*/) {}
    virtual void OnPointerExit(const Pointer& /*pointer*/) {}
    virtual void OnPointerDown(const Pointer& /*pointer*/) {}
    virtual void OnDrag(const Pointer& /*pointer*/) {}
    virtual void OnPointerUp(const Pointer& /*pointer*/) {}
    /// After the release, if that was over the same object.
    virtual void OnPointerClick(const Pointer& /*pointer*/) {}
    /// False lets a scroll view around it take over a press that turns into a drag.
    virtual bool KeepsDrags() const { return true; }
};

}  // namespace zt
