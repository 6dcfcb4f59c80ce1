#pragma once

#include <memory>

#include "engine/navigation/NavMesh.h"

namespace zt {

class NavObstacle;

/// The meshes of the active surfaces, and the obstacles that stand on them.
namespace NavWorld {

struct Place {
    std::shared_ptr<const NavMesh> mesh;
    Vec3 point{};
};

void Add(const std::shared_ptr<NavMesh>& mesh);
void Remove(const std::shared_ptr<NavMesh>& mesh);
void Add(NavObstacle& obstacle);
void Remove(const NavObstacle& obstacle);
void NoteObstacleMoved();

/// Catches up with the obstacles, and gives a number that changes whenever a route may have.
int Revision();
std::optional<Place> Locate(Vec3 point, float reach, Obstacles obstacles = Obstacles::Avoid);
std::optional<Vec3> NearestEdge(Vec3 point);

}  // namespace NavWorld

}  // namespace zt
