#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace zt {

/// Holds a named input down while a finger is on it.
class VirtualButton : public Component, public PointerHandler {
public:
    std::string buttonName;
    bool isPressed = false;

    static void Describe(Fields& fields);
    void OnDisable() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

private:
    void SetPressed(bool pressed);
};

}  // namespace zt
