#pragma once

#include "engine/scene/Component.h"

namespace zt {

/// Writes a two-way on-screen control under the names of two axes, every frame.
class VirtualAxes : public Component {
public:
    static constexpr int kStepOrder = -100;

    std::string xAxisName;
    std::string yAxisName;

    static void Describe(Fields& fields);
    void Update() override { Write(Read()); }
    void OnDisable() override { Write({}); }

private:
    virtual Vec2 Read() const = 0;
    void Write(Vec2 value) const;
};

/// For the `Touchpad` on its object.
class TouchpadAxisScript : public VirtualAxes {
    Vec2 Read() const override;
};

/// For the `Joystick` on its object.
class JoystickAxisScript : public VirtualAxes {
    Vec2 Read() const override;
};

}  // namespace zt
