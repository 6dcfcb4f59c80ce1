/*
 * Holds the meshes and obstacles in use and searches across all the meshes. Changes to obstacles
 * only set a flag; the next `Revision` applies them at once to every mesh, and the searches call
 * it first.
 */
#include "engine/navigation/NavWorld.h"

#include "engine/navigation/NavObstacle.h"
#include "engine/scene/Roster.h"

namespace zt::NavWorld {
namespace {

std::vector<std::shared_ptr<NavMesh>> meshes;
Roster<NavObstacle> standing;
bool obstaclesChanged = false;
// Starts above the 0 of a new `NavAgent`, so the two differ at first.
int revision = 1;

}  // namespace

void Add(const std::shared_ptr<NavMesh>& mesh) {
    meshes.push_back(mesh);
    // A mesh that joins has not yet heard of the standing obstacles.
    obstaclesChanged = true;
    ++revision;
}

void Remove(const std::shared_ptr<NavMesh>& mesh) {
    std::erase(meshes, mesh);
    ++revision;
}

void Add(NavObstacle& obstacle) {
    standing.Add(obstacle);
    obstaclesChanged = true;
}

void Remove(const NavObstacle& obstacle) {
    standing.Remove(obstacle);
    obstaclesChanged = true;
}

void NoteObstacleMoved() {
    obstaclesChanged = true;
}

int Revision() {
    if (!std::exchange(obstaclesChanged, false)) return revision;
    std::vector<Shape> shapes;
    standing.ForEach([&](const NavObstacle& obstacle) { shapes.push_back(obstacle.WorldShape()); });
    for (const auto& mesh : meshes) {
        // An obstacle that moves without opening or closing a gate leaves the number alone, so
        // routes stay valid.
        if (mesh->SetObstacles(shapes)) ++revision;
    }
    return revision;
}

std::optional<Place> Locate(Vec3 point, float reach, Obstacles obstacles) {
    Revision();
    std::optional<Place> nearest;
    for (const auto& mesh : meshes) {
        const std::optional<Vec3> found = mesh->NearestPoint(point, reach, obstacles);
        // On equal distances the mesh added earlier wins.
        if (found && (!nearest || Distance(*found, point) < Distance(nearest->point, point))) nearest = {mesh, *found};
    }
    return nearest;
}

std::optional<Vec3> NearestEdge(Vec3 point) {
    Revision();
    std::optional<Vec3> nearest;
    for (const auto& mesh : meshes) {
        const std::optional<Vec3> found = mesh->NearestEdge(point);
        if (found && (!nearest || Distance(*found, point) < Distance(*nearest, point))) nearest = found;
    }
    return nearest;
}

}  // namespace zt::NavWorld
