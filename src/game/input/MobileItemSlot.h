#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace zt {

/// An unseen button over one of the HUD's item slots.
class MobileItemSlot : public Component, public PointerHandler {
public:
    int slot = 0;

    static void Describe(Fields& fields);
    void OnPointerDown(const Pointer& pointer) override;
};

}  // namespace zt
