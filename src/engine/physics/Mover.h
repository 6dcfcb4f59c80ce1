#pragma once

#include "engine/scene/Component.h"

namespace zt {

/// A component that carries its object about. The colliders on and below it make contacts even while they rest, and are
/// no part of a navigation mesh.
class Mover : public Component {
public:
    void OnEnable() override;
};

}  // namespace zt
