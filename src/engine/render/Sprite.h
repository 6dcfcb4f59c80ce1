#pragma once

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace zt {

/// Whether a flat thing turns to whichever camera draws it: not at all, about y, or wholly.
enum class Facing { Fixed, Upright, Camera };

inline constexpr auto kFacingNames = std::to_array<std::string_view>({"Fixed", "Upright", "Camera"});
constexpr const auto& EnumNames(Facing) {
    return kFacingNames;
}

/// The object's pose, turned as `facing` asks. Its scale is kept.
Mat4 FacingPose(const Object& object, Facing facing, const Camera& camera);

/// A picture standing in the world, seen from both sides; the right way round to someone who looks along +z.
class Sprite : public Renderer {
public:
    Color color;
    bool flipX = false;
    bool flipY = false;
    Facing facing = Facing::Fixed;
    Shader shader = Shader::Diffuse;

    static void Describe(Fields& fields);

    const PictureRef& GetImage() const { return image; }
    void SetImage(PictureRef value);
    /// World units before the object's scale. The width follows from the picture.
    float Height() const { return height; }
    void SetHeight(float value);
    /// The point of the picture that lies at the object's origin: "0.5 0" stands on it.
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);

    DrawBounds WorldBounds() const override;
    /// To the picture as it turns to that camera, nearer than its bounds tell.
    float DistanceFromEye(const Camera& camera) const override;
    void Submit(RenderQueue& queue, const Camera& camera) override;

private:
    Vec2 SizeOf(const Picture& picture) const;
    /// The unit quad that it draws, as that camera sees it.
    Mat4 QuadPose(const Picture& picture, const Camera& camera) const;

    PictureRef image;
    PictureRef shown;  ///< the image, or while that is still being decoded the one before
    float height = 1;
    Vec2 pivot{0.5f};
};

}  // namespace zt
