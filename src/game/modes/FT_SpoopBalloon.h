#pragma once

#include "engine/scene/Component.h"

namespace zt {

class Rigidbody;

/// One of the balloons of the broken party: it is drawn to the player, wherever he goes.
class FT_SpoopBalloon : public Component {
public:
    Ref<Rigidbody> rb;
    Ref<Object> player;
    float speed = 10;  ///< the pull

    static void Describe(Fields& fields);
    void FixedUpdate() override;
};

}  // namespace zt
