#pragma once

#include <array>

#include "engine/base/Color.h"
#include "engine/render/DrawBounds.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace zt {

/// The six planes around what a camera sees.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);
    bool Touches(const DrawBounds& bounds) const;

private:
    std::array<Vec4, 6> planes{};
};

/// Looks along its object's forward. Absurd values are clamped when it draws.
class Camera : public Component {
public:
    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.1f;
    float farClip = 500;
    /// How near a wall can come to the eye, or 0 for no bound. The near plane shrinks until its corners stay within it,
    /// so that a wide view pressed against a wall never shows what lies behind.
    float clearance = 0;
    /// Half the height of an orthographic view; 0 for perspective.
    float orthographicSize = 0;
    LayerMask cullingMask = kAllLayers.Without(Layer::Map);
    /// Whether the sky or `background` lies behind everything.
    bool showsSky = true;
    Color background = kBlack;
    /// What walls hide is never drawn; with this, neither is what would be only a speck.
    bool occlusionCulling = false;
    /// Of several enabled cameras, the highest is the main one; of equals, the newest.
    int depth = 0;
    /// Not zero: it draws into `Target` in place of the screen, with no fog or ambient colour, and is never the main
    /// one.
    Vec2 targetSize{0};

    static void Describe(Fields& fields);

    /// The one that draws the screen, or none.
    static Ref<Camera> Main();
    static Refs<Camera> Enabled();

    /// For an `Image` to show.
    PictureRef Target() const;
    bool HasTarget() const { return targetSize.x >= 1 && targetSize.y >= 1; }
    /// In pixels.
    Vec2 ViewSize() const;
    Mat4 WorldToClip() const;
    /// Screen points are pixels from the bottom left.
    Ray ScreenPointToRay(Vec2 point) const;
    /// z is the distance in front of the camera, negative behind it.
    Vec3 WorldToScreenPoint(Vec3 point) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    /// Half the view's width and height at a distance of 1, or of an orthographic view.
    Vec2 HalfExtent() const;
    float NearPlane() const;

    mutable PictureRef target;
};

}  // namespace zt
