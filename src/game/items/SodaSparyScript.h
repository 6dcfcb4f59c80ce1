#pragma once

#include "engine/scene/Component.h"

namespace zt {

/// A spray of soda. It flies straight on through everything, and characters that it touches go with it.
class SodaSparyScript : public Component {
public:
    float speed = 0;
    float lifeSpan = 30;  ///< seconds left
    /// The local player's own spray, which does not push him.
    bool FromSelf = true;

    Vec3 Velocity() const { return object.Forward() * speed; }

    static void Describe(Fields& fields);
    void Update() override;
};

}  // namespace zt
