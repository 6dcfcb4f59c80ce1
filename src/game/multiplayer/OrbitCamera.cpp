#include "game/multiplayer/OrbitCamera.h"

#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Registry.h"

namespace zt {
namespace {

const Registration<OrbitCamera> registration{"OrbitCamera"};

constexpr LayerMask kWalls = LayerMask::Of({Layer::Default, Layer::Ground, Layer::Prop});
/// Kept between the camera and a wall that it backs into.
constexpr float kWallGap = 0.6f;
/// Level with the eye, what keeps it off straight above the target.
constexpr float kLeastReach = 0.5f;

}  // namespace

void OrbitCamera::Describe(Fields& fields) {
    fields.Required("camera", &OrbitCamera::camera).Optional("target", &OrbitCamera::target);
    fields.Optional("distance", &OrbitCamera::distance).Optional("height", &OrbitCamera::height);
    fields.Optional("HorizontalAxis", &OrbitCamera::HorizontalAxis).Optional("fieldOfView", &OrbitCamera::fieldOfView);
}

std::optional<float> OrbitCamera::PartingWallDepth(float targetDepth) const {
    // Rows close enough that a lintel seen from across a room falls between none of them, from the bottom left.
    constexpr int kRows = 13;
    constexpr int kColumns = 5;
    constexpr float kMargin = 0.02f;
    // A wall that he stands within this of is his room's, however it is seen.
    constexpr float kFigureRoom = 1;
    const Vec3 forward = camera->object.Forward();
    const Vec2 size = camera->ViewSize();
    std::optional<float> nearest;
    const auto nearer = [&](Vec2 cell) {
        const Ray ray = camera->ScreenPointToRay((kMargin + cell * (1 - 2 * kMargin)) * size);
        const float along = glm::dot(ray.direction, forward);
        const RayOptions walls{.distance = targetDepth / along, .mask = kWalls, .triggers = Triggers::Ignore};
        const auto wall = Physics::Raycast(ray, walls);
        // Only a wall whose face has the eye before it and the target behind it parts them.
        if (!wall || glm::dot(target->Position() - wall->point, wall->normal) > -kFigureRoom) return;
        const float square = glm::dot(wall->normal, forward);
        // Along the view to the wall's plane.
        const float depth = glm::dot(wall->point - ray.origin, wall->normal) / square;
        if (!nearest || depth < *nearest) nearest = depth;
    };
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            nearer({static_cast<float>(column) / (kColumns - 1), static_cast<float>(row) / (kRows - 1)});
        }
    }
    return nearest;
}

void OrbitCamera::LateUpdate() {
    if (!target) return;
    const Vec3 centre = target->Position();
    const RayOptions walls{.distance = height, .mask = kWalls, .triggers = Triggers::Ignore};
    // A wall behind pulls the eye in level, so that it comes to look down over the target and not into the back of
    // his head.
    float rise = height;
    if (const auto above = Physics::Raycast({centre, kUp}, walls)) rise = std::max(above->distance - kWallGap, 0.0f);
    const Vec3 raised = centre + kUp * rise;
    const Vec3 back = FromYaw(HorizontalAxis) * -kForward;
    float reach = distance;
    if (const auto wall =
            Physics::Raycast({raised, back}, {.distance = distance, .mask = kWalls, .triggers = Triggers::Ignore}))
        reach = std::max(wall->distance - kWallGap, kLeastReach);
    Object& eye = camera->object;
    camera->fieldOfView = fieldOfView;
    const auto place = [&] {
        eye.SetPosition(raised + back * reach);
        eye.SetRotation(LookRotation(centre - eye.Position()));
    };
    place();
    // Backed out through an opening, the eye would see the wall round it from the far side: the lintel across the top
    // of the view, the jambs down its sides. It comes forward through the opening until no wall that faces it stands
    // between it and the target.
    constexpr int kTries = 6;
    for (int tries = 0; tries < kTries && reach > kLeastReach; ++tries) {
        const std::optional<float> wall = PartingWallDepth(glm::distance(eye.Position(), centre));
        if (!wall) break;
        // Along the level, as far as brings the eye past that wall along its view.
        const float along = std::max(-glm::dot(eye.Forward(), back), 0.1f);
        reach = std::max(reach - (*wall + kWallGap) / along, kLeastReach);
        place();
    }
}

}  // namespace zt
