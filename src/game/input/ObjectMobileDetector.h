#pragma once

#include "engine/scene/Component.h"

namespace zt {

/// Shows its children while touch is in use. It only acts on a change, so others may hide them in between.
class ObjectMobileDetector : public Component {
public:
    void Awake() override;
    void Update() override;

private:
    void Show(bool shown);

    Refs<Object> items;
    bool enable = false;
};

}  // namespace zt
