#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace zt {

/// Switches a named input on with one tap and off with the next.
class VirtualToggleButton : public Component, public PointerHandler {
public:
    std::string buttonName;
    bool isToggled = false;

    static void Describe(Fields& fields);
    void OnDisable() override;
    void OnPointerDown(const Pointer& pointer) override;

private:
    void Toggle();
};

}  // namespace zt
