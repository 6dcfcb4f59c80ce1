/*
 * Gathers the shapes around a surface, gets a mesh from a baked file or by baking, and keeps it in
 * `NavWorld` while the surface is on.
 */
#include "engine/navigation/NavSurface.h"

#include "engine/base/Content.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavWorld.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Registry.h"

namespace zt {
namespace {

bool IsScenery(const Collider& collider) {
    return collider.IsEnabled() && !collider.IsTrigger() && !collider.IsDriven() &&
           !collider.object.GetInParent<NavIgnore>() && !collider.object.GetInParent<NavObstacle>();
}

}  // namespace

const Registration<NavSurface> surfaceRegistration{"NavSurface"};
const Registration<NavIgnore> ignoreRegistration{"NavIgnore"};

void NavSurface::Describe(Fields& fields) {
    fields.Optional("baked", &NavSurface::baked).Action("Build", &NavSurface::Build);
}

NavGeometry NavSurface::Geometry() const {
    NavGeometry geometry;
    for (const Ref<Collider>& collider : object.GetAllInChildren<Collider>(Inactive::Include)) {
        if (!IsScenery(*collider)) continue;
        const bool isFloor = collider->object.GetLayer() == Layer::Ground;
        (isFloor ? geometry.floors : geometry.walls).push_back(collider->WorldShape());
    }
    // An obstacle may stand anywhere in the scene's tree.
    for (const auto& obstacle : Lifecycle::HolderOf(object).GetAllInChildren<NavObstacle>(Inactive::Include)) {
        geometry.obstacles.push_back(obstacle->WorldShape());
    }
    return geometry;
}

void NavSurface::Build() {
    // Baking comes before the exchange, so an error thrown by it leaves the old mesh in use.
    const auto old = std::exchange(mesh, std::make_shared<NavMesh>(Geometry().Bake()));
    // While the surface is off the new mesh is only kept; `OnEnable` hands it over.
    if (!IsActiveAndEnabled()) return;
    NavWorld::Remove(old);
    NavWorld::Add(mesh);
}

void NavSurface::Awake() {
    // A mesh built before waking is kept.
    if (mesh) return;
    // A file that exists is taken as it is, without comparing it with the colliders. With neither
    // file nor floor the mesh stays null, and `OnEnable` offers nothing.
    if (!baked.empty() && Content::Exists(BakedFile())) {
        mesh = std::make_shared<NavMesh>(Content::Read(BakedFile()));
    } else if (const NavGeometry geometry = Geometry(); !geometry.floors.empty()) {
        mesh = std::make_shared<NavMesh>(geometry.Bake());
    }
}

void NavSurface::OnEnable() {
    if (mesh) NavWorld::Add(mesh);
}

void NavSurface::OnDisable() {
    NavWorld::Remove(mesh);
}

}  // namespace zt
