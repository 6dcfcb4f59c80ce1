/*
 * Draws a picture as a flat quad that stays fixed or turns to each camera. QuadPose joins the
 * picture's size, the pivot and the turn from FacingPose into one matrix, which both drawing and
 * the distance from the eye use. Those two work from the picture on show, which lags behind the
 * set image until that is ready, while the bounds use the set image and no camera.
 */
#include "engine/render/Sprite.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/Registry.h"

namespace zt {

const Registration<Sprite> registration{"Sprite"};

Mat4 FacingPose(const Object& object, Facing facing, const Camera& camera) {
    if (facing == Facing::Fixed) return object.LocalToWorld();
    const Vec3 forward = camera.object.Forward();
    // A camera that looks almost straight up or down has next to no horizontal direction to take a
    // yaw from, so its whole rotation is used instead.
    const Quat turn =
        facing == Facing::Camera || std::abs(forward.y) > 0.999f ? camera.object.Rotation() : FromYaw(YawOf(forward));
    return glm::scale(glm::translate(Mat4(1), object.Position()) * glm::mat4_cast(turn), object.WorldScale());
}

void Sprite::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Property("image", &Sprite::GetImage, &Sprite::SetImage);
    fields.Property("height", &Sprite::Height, &Sprite::SetHeight).Property("pivot", &Sprite::Pivot, &Sprite::SetPivot);
    fields.Optional("color", &Sprite::color).Optional("flipX", &Sprite::flipX).Optional("flipY", &Sprite::flipY);
    fields.Optional("facing", &Sprite::facing).Optional("shader", &Sprite::shader);
}

void Sprite::SetImage(PictureRef value) {
    image = std::move(value);
    Reshaped();
}

void Sprite::SetHeight(float value) {
    height = value;
    Reshaped();
}

void Sprite::SetPivot(Vec2 value) {
    pivot = value;
    Reshaped();
}

Vec2 Sprite::SizeOf(const Picture& picture) const {
    return picture.Size() * (height / picture.Size().y);
}

DrawBounds Sprite::WorldBounds() const {
    if (!image) return {};
    const Vec2 size = SizeOf(*image), low = -pivot * size, high = low + size;
    if (facing == Facing::Fixed) return DrawBounds{{low, 0}, {high, 0}}.Transformed(object.LocalToWorld());
    const Vec2 scale = object.WorldScale();
    // The quad turns about its pivot, so the farther side counts: width 2 with pivot x 0.25 spans
    // -0.5 to 1.5 and reaches 1.5 either way.
    const Vec2 reach = glm::max(-low, high) * glm::abs(scale);
    if (facing == Facing::Camera) return DrawBounds::Around(Position(), Vec3(glm::length(reach)));
    const Vec3 at = Position();
    DrawBounds bounds;
    bounds.Add(at + Vec3(-reach.x, low.y * scale.y, -reach.x));
    bounds.Add(at + Vec3(reach.x, high.y * scale.y, reach.x));
    return bounds;
}

Mat4 Sprite::QuadPose(const Picture& picture, const Camera& camera) const {
    const Vec2 size = SizeOf(picture);
    // The quad is centred on its own origin, hence 0.5 - pivot: pivot y 0 at height 3 lifts the
    // centre by 1.5.
    return glm::scale(glm::translate(FacingPose(object, facing, camera), Vec3((0.5f - pivot) * size, 0)),
                      Vec3(size, 1));
}

float Sprite::DistanceFromEye(const Camera& camera) const {
    const PictureRef& picture = shown ? shown : image;
    if (!picture) return kInfinity;
    const Mat4 pose = QuadPose(*picture, camera);
    const Vec3 eye = camera.Position(), center = pose[3];
    Vec3 nearest = center;
    for (int axis = 0; axis < 2; ++axis) {
        const Vec3 side = pose[axis];
        // An axis is as long as the full side, so half of it reaches the edge: width 2 and an eye
        // 3 to the side give 6 / 4 = 1.5, clamped to 0.5, which is 1 unit from the centre. A side
        // of zero length would divide by zero.
        const float along = glm::dot(side, side) > 0 ? glm::dot(eye - center, side) / glm::dot(side, side) : 0;
        nearest += side * std::clamp(along, -0.5f, 0.5f);
    }
    return Distance(nearest, eye);
}

/// A frame that waits for a picture to be decoded is a hitch that a player feels, while a picture that comes a frame
/// late goes unseen.
void Sprite::Submit(RenderQueue& queue, const Camera& camera) {
    const bool ready = image && image->IsReady();
    if (ready) shown = image;
    // One that was let go while out of sight would have to be decoded now, so the figure waits a frame or two instead.
    if (!shown || (!ready && !shown->IsHeld())) return;
    const Mat4 pose = QuadPose(*shown, camera);
    const Vec4 uv{flipX ? -1 : 1, flipY ? -1 : 1, flipX, flipY};
    queue.Add(Mesh::Quad(), pose, {shown.Pointer(), color, uv, shader, true}, Position());
}

}  // namespace zt
