#pragma once

#include "engine/render/Sprite.h"

namespace zt {

/// The base of a renderer that lays out many flat quads in its own xy plane, such as the letters of a text. They are
/// blended in the order given, and seen by someone who looks along +z.
class QuadRenderer : public Renderer {
public:
    struct Quad {
        PictureRef picture;
        Vec2 min{}, max{};
        Vec2 uvMin{0}, uvMax{1};
        Color color;
    };

    Facing facing = Facing::Fixed;
    Shader shader = Shader::Diffuse;

    static void Describe(Fields& fields);

    DrawBounds WorldBounds() const override;
    void Submit(RenderQueue& queue, const Camera& camera) override;

protected:
    /// Asked only when it is drawn.
    virtual const std::vector<Quad>& Quads() = 0;
    /// No quad reaches further from the origin, in local units. Call `Reshaped` when it changes.
    virtual float Radius() const = 0;
};

}  // namespace zt
