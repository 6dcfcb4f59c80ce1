#pragma once

#include <array>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/Picture.h"

namespace zt {

/// Quads to lay over the screen, in the order given. Positions are pixels from the bottom left.
class DrawList {
public:
    struct Vertex {
        Vec2 position{};
        Vec2 uv{};
        Color color;
    };
    /// Left, bottom, right, top.
    using Clip = Vec4;
    struct Batch {
        PictureRef picture;
        Clip clip{};
        int vertexCount = 0;
    };

    static constexpr Clip kNoClip{0, 0, 1e5f, 1e5f};

    /// The corners go round the quad, either way. No picture draws the plain colour.
    void AddQuad(const PictureRef& picture, const std::array<Vertex, 4>& corners, Clip clip = kNoClip);

    /// Three to a triangle.
    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

}  // namespace zt
