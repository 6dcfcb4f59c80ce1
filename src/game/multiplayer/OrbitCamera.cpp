#include "game/multiplayer/OrbitCamera.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Registry.h"

namespace zt {
namespace {

const Registration<OrbitCamera> registration{"OrbitCamera"};

constexpr LayerMask kWalls = LayerMask::Of({Layer::Default, Layer::Ground, Layer::Prop});
/// Kept between the camera and a wall that it backs into.
constexpr float kWallGap = 0.6f;

}  // namespace

void OrbitCamera::Describe(Fields& fields) {
    fields.Required("camera", &OrbitCamera::camera).Optional("target", &OrbitCamera::target);
    fields.Optional("distance", &OrbitCamera::distance).Optional("height", &OrbitCamera::height);
    fields.Optional("HorizontalAxis", &OrbitCamera::HorizontalAxis).Optional("fieldOfView", &OrbitCamera::fieldOfView);
}

void OrbitCamera::LateUpdate() {
    if (!target) return;
    const Vec3 centre = target->Position();
    const Vec3 away = FromYaw(HorizontalAxis) * -kForward * distance + kUp * height;
    const float length = glm::length(away);
    const Vec3 direction = away / length;
    float reach = length;
    const RayOptions walls{.distance = length, .mask = kWalls, .triggers = Triggers::Ignore};
    if (const auto wall = Physics::Raycast({centre, direction}, walls))
        reach = std::max(wall->distance - kWallGap, 0.0f);
    Object& eye = camera->object;
    eye.SetPosition(centre + direction * reach);
    eye.SetRotation(LookRotation(-direction));
    camera->fieldOfView = fieldOfView;
}

}  // namespace zt
