#pragma once

#include "engine/scene/Component.h"

namespace zt {

class Image;
class VirtualToggleButton;

/// Tints the run toggle while it is on.
class RunControls : public Component {
public:
    Ref<Image> toggleRun;
    Ref<VirtualToggleButton> toggler;

    static void Describe(Fields& fields);
    void LateUpdate() override;
};

}  // namespace zt
