#pragma once

#include "engine/scene/Component.h"

namespace zt {

/// Acts on the widgets of its object and all below it.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    /// Off, the pointer goes through.
    bool blocksPointer = true;

    static void Describe(Fields& fields);
};

}  // namespace zt
