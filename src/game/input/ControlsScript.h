#pragma once

#include "engine/scene/Component.h"

namespace zt {

/// Shows one object while touch is in use, and another while it is not. Either may be left out.
class ControlsScript : public Component {
public:
    Ref<Object> pc;
    Ref<Object> mobile;

    static void Describe(Fields& fields);
    void Awake() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace zt
