#pragma once

#include "engine/scene/Component.h"
#include "game/Platforms/AxisBindings.h"
#include "game/Platforms/FrameEdges.h"

namespace zt {

/// One named input, which bears the name of its object. A button is an axis that is read as pressed or not. Nothing is
/// polled: every answer is worked out when it is asked for.
class PlatformAxises : public Component, public AxisBindings {
public:
    static void Describe(Fields& fields);

    const std::string& AxisName() const { return Name(); }

    /// The first source that is not at rest: the keys, the mouse, then the first pad.
    float GetValue() const;
    /// The value is then a distance for this frame, not a position.
    bool IsMovedByMouse() const;
    bool Pressed();
    bool PressedDown();
    bool PressedUp();

    /// Takes the live bindings as those that a reset brings back.
    void KeepDefaults() { defaults = *this; }
    void RestoreDefaults() { static_cast<AxisBindings&>(*this) = defaults; }

private:
    float KeyValue() const;
    float MouseValue() const;
    float PadValue() const;
    /// Whether `test` holds for one of the keys or mouse buttons.
    bool AnyKey(bool (*test)(Key)) const;
    void RefreshEdges();

    AxisBindings defaults;
    FrameEdges edges;
};

}  // namespace zt
