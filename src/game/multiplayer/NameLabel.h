#pragma once

#include "engine/scene/Component.h"

namespace zt {

/// The nickname over another player's head, turned about the upright axis to whoever looks, so that it reads from
/// every side.
class NameLabel : public Component {
public:
    /// After the camera has moved.
    static constexpr int kStepOrder = 30;

    static void Describe(Fields& fields);
    void LateUpdate() override;
};

}  // namespace zt
