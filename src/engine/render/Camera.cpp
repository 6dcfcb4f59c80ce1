/*
 * Keeps the enabled cameras on a roster and turns a camera's settings into its matrix, rays and
 * screen points. All three scale by `HalfExtent`, so they agree on which pixel a point falls.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include "engine/render/Display.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Roster.h"

namespace zt {
namespace {

const Registration<Camera> registration{"Camera"};

Roster<Camera> cameras;

/// `std::clamp` would let "not a number" through.
float Sane(float value, float low, float high) {
    // Comparing "not a number" is false, so it becomes `low`.
    return value > low ? std::min(value, high) : low;
}

}  // namespace

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    // A point is in view while x, y and z lie within -w and w, so w plus or minus each row must
    // not be negative. Unnormalized planes will do, as `Touches` needs only the sign.
    for (int side = 0; side < 6; ++side) planes[side] = rows[3] + (side % 2 == 0 ? rows[side / 2] : -rows[side / 2]);
}

bool Frustum::Touches(const DrawBounds& bounds) const {
    const Vec4 center{bounds.Center(), 1};
    const Vec3 reach = bounds.Reach();
    // Tests the corner furthest along each plane's normal. A box beyond an edge of the view may
    // still pass.
    return std::ranges::all_of(
        planes, [&](Vec4 plane) { return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), reach) >= 0; });
}

void Camera::Describe(Fields& fields) {
    fields.Optional("fieldOfView", &Camera::fieldOfView).Optional("orthographicSize", &Camera::orthographicSize);
    fields.Optional("nearClip", &Camera::nearClip).Optional("farClip", &Camera::farClip);
    fields.Optional("clearance", &Camera::clearance);
    fields.Optional("cullingMask", &Camera::cullingMask).Optional("occlusionCulling", &Camera::occlusionCulling);
    fields.Optional("showsSky", &Camera::showsSky).Optional("background", &Camera::background);
    fields.Optional("depth", &Camera::depth).Optional("targetSize", &Camera::targetSize);
}

Ref<Camera> Camera::Main() {
    Ref<Camera> main;
    cameras.ForEach([&](Camera& camera) {
        // Among equal depths, `>=` lets the last one visited win.
        if (!camera.HasTarget() && (!main || camera.depth >= main->depth)) main = camera;
    });
    return main;
}

Refs<Camera> Camera::Enabled() {
    return cameras.Snapshot();
}

PictureRef Camera::Target() const {
    if (!HasTarget()) return nullptr;
    if (!target) target = Picture::Blank(RoundToInt(ViewSize().x), RoundToInt(ViewSize().y));
    return target;
}

Vec2 Camera::ViewSize() const {
    return HasTarget() ? glm::min(targetSize, 4096.0f) : Display::Size();
}

// Half the width and height of the view at distance 1, or at any distance if orthographic: 90
// degrees on 1600 by 800 gives (2, 1).
Vec2 Camera::HalfExtent() const {
    const float height =
        orthographicSize > 0 ? orthographicSize : std::tan(glm::radians(Sane(fieldOfView, 1, 179) / 2));
    return ViewSize() * (height / ViewSize().y);
}

float Camera::NearPlane() const {
    constexpr float kNearest = 0.01f;
    const float near = Sane(nearClip, kNearest, 1e4f);
    if (clearance <= 0 || orthographicSize > 0) return near;
    const float cornerAtOne = glm::length(Vec3(HalfExtent(), 1));
    // `clearance` is the distance to the near plane's corners, its furthest points. With a half
    // extent of (2, 1) they lie 2.45 away per unit of depth, so 0.49 puts the plane at 0.2, unless
    // `nearClip` is nearer.
    return Sane(clearance / cornerAtOne, kNearest, near);
}

Mat4 Camera::WorldToClip() const {
    const float near = NearPlane(), far = Sane(farClip, near + 0.01f, 1e5f);
    const Vec2 half = HalfExtent();
    const Mat4 projection = orthographicSize > 0
                                ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near, far)
                                : glm::perspectiveLH_NO(2 * std::atan(half.y), half.x / half.y, near, far);
    // A point is shifted first, then turned by the inverse rotation, then projected.
    return glm::translate(projection * glm::mat4_cast(glm::conjugate(object.Rotation())), -Position());
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec2 offset = (2.0f * point / ViewSize() - 1.0f) * HalfExtent();
    if (orthographicSize > 0) return {Position() + object.Rotation() * Vec3(offset, 0), object.Forward()};
    return {Position(), Normalized(object.Rotation() * Vec3(offset, 1))};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec3 local = glm::conjugate(object.Rotation()) * (point - Position());
    // Depth zero skips the division. In perspective, a point behind the camera comes out mirrored,
    // which the negative z of the result reveals.
    const Vec2 offset = orthographicSize > 0 || local.z == 0 ? Vec2(local) : Vec2(local) / local.z;
    return {(offset / HalfExtent() + 1.0f) / 2.0f * ViewSize(), local.z};
}

void Camera::OnEnable() {
    cameras.Add(*this);
}

void Camera::OnDisable() {
    cameras.Remove(*this);
}

}  // namespace zt
