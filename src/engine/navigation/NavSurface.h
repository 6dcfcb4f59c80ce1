#pragma once

#include "engine/navigation/NavGeometry.h"
#include "engine/scene/Component.h"

namespace zt {

class NavMesh;

/// Offers agents a mesh made of the solid colliders on and below its object, active or not: they walk on those of the
/// layer `Ground` and round the rest. Left out are disabled colliders and all under a `NavIgnore`, a `NavObstacle`, a
/// body or an agent.
class NavSurface : public Component {
public:
    /// The mesh is there before any agent wakes.
    static constexpr int kStepOrder = -1000;

    /// The name of a mesh that the build bakes. Without a name or its file, the surface bakes when it wakes.
    std::string baked;

    static void Describe(Fields& fields);

    /// Bakes anew from the colliders as they stand now.
    void Build();
    NavGeometry Geometry() const;
    /// Within the content.
    std::string BakedFile() const { return "navigation/" + baked + ".bin"; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<NavMesh> mesh;
};

/// Keeps the colliders on and below its object out of the mesh: doors that open for characters, things that move.
class NavIgnore : public Component {};

}  // namespace zt
