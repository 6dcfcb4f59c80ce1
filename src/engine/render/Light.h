#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace zt {

/// Adds to the ambient colour, and casts no shadow. It shows where the ambient colour is dark.
class Light : public Component {
public:
    Color color;
    float intensity = 1;
    float range = 30;
    /// The whole width of a spot's cone along the object's forward, in degrees; 0 for a point light.
    float spotAngle = 0;

    static void Describe(Fields& fields);
    static Refs<Light> Enabled();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zt
