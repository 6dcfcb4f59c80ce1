#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace zt {

/// A box that closes a passage to agents while it is on and stands in it. The mesh is cut along the box when it is
/// baked, whether the obstacle is on or not, so it must stand in its passage then. Colliders on and below its object
/// are left out of the mesh.
class NavObstacle : public Component {
public:
    static void Describe(Fields& fields);

    Shape WorldShape() const { return Shape::OfBox(object, center, size); }

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

private:
    Vec3 center{0};
    Vec3 size{1};
};

}  // namespace zt
