#pragma once

#include "engine/scene/Component.h"

namespace zt {

class Sprite;

/// Marks the last door or noise for a player who hunts.
class DoorIncidator : public Component {
public:
    Ref<Sprite> render;
    float Y = 2;      ///< the marker's height
    float timer = 0;  ///< real seconds left

    /// The place's own height is not used.
    void Show(Vec3 place);
    void Hide() { timer = 0; }

    static void Describe(Fields& fields);
    void Update() override;
};

}  // namespace zt
