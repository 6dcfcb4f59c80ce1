#pragma once

#include "engine/scene/Time.h"

namespace zt {

/// A held state whose changes can be seen, by everyone who asks, in the frame in which they were noted.
class FrameEdges {
public:
    void Set(bool pressed) {
        if (pressed != hasPressed) (pressed ? downFrame : upFrame) = Time::FrameCount();
        hasPressed = pressed;
    }

    bool IsHeld() const { return hasPressed; }
    bool WentDown() const { return downFrame == Time::FrameCount(); }
    bool WentUp() const { return upFrame == Time::FrameCount(); }

private:
    static constexpr int kNever = -1;

    bool hasPressed = false;
    int downFrame = kNever;
    int upFrame = kNever;
};

}  // namespace zt
