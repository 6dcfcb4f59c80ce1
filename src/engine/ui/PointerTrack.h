#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/PointerHandler.h"

namespace zt {

/// Follows the mouse or one finger from frame to frame, and tells the handlers under it what it does.
class PointerTrack {
public:
    PointerTrack(int id, Vec2 position) : pointer{id, position} {}

    void MoveTo(Vec2 position);
    void Press();
    /// Clicks, if it is still over what it pressed.
    void Release();
    void Scroll(float notches) const;
    /// The pointer is gone: what it pressed is released with no click.
    void Leave();

    bool IsOverSomething() const { return !hovered.empty(); }

private:
    void Hover(Ref<Object> hit);
    void Drag();
    void Tell(Ref<Object> target, void (PointerHandler::*event)(const Pointer&)) const;

    Pointer pointer;
    /// What is under the pointer, then the objects above that.
    Refs<Object> hovered;
    Ref<Object> pressed;
    Vec2 pressedAt{};
};

}  // namespace zt
