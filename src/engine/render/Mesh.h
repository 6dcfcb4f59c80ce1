#pragma once

#include "engine/base/Color.h"
#include "engine/render/DrawBounds.h"
#include "engine/render/Picture.h"

namespace zt {

class Camera;

/// Triangles: "quad", "box", "sphere" and "cylinder", all of size 1, or a model from assets/models. The quad lies in
/// the xy plane and is seen by someone who looks along +z.
struct Mesh {
    struct Vertex {
        Vec3 position{};
        Vec3 normal{};
        Vec2 uv{};
        Color color;
        /// The distance to each of its face's four edges, in outline widths.
        Vec4 edges{kNoEdge};
    };
    /// A run of vertices, three to a triangle.
    struct Part {
        /// None to take the material's.
        PictureRef picture;
        int first = 0;
        int count = 0;
    };

    static constexpr float kNoEdge = 100;

    std::string name;
    std::vector<Vertex> vertices;
    std::vector<Part> parts;
    DrawBounds bounds;
    bool outlined = false;
    /// The diameter of its largest sphere, or 0 for none.
    float largestSphere = 0;
    /// The same model with its spheres in fewer sides and rings, none for one without spheres. The software driver pays
    /// by the triangle, and such a sphere departs from the full one by less than a pixel where its largest sphere
    /// spans fewer than `coarsePixels`; it may have a coarser stand-in of its own.
    std::shared_ptr<Mesh> coarse;
    float coarsePixels = 0;
    /// The renderer's copy on the GL side, made when first drawn.
    mutable std::shared_ptr<struct MeshBuffer> buffer;

    /// The same triangles drawn from each distinct vertex of a face once: `vertices[corners[indices[i]]]` is
    /// `vertices[i]`, bit for bit. Only a part's own triangles share a corner, so that each part draws from a run of
    /// its own.
    struct Shared {
        /// Which vertex each corner is.
        std::vector<uint32_t> corners;
        std::vector<uint32_t> indices;
    };

    static std::shared_ptr<Mesh> Load(std::string_view name);
    static const Mesh& Quad();
    /// Itself, or the coarsest stand-in that its largest sphere would span too few pixels to tell apart from it.
    const Mesh& Seen(const Camera& camera, const Mat4& pose) const;
    Shared Share() const;
    const std::string& Name() const { return name; }
};

using MeshRef = AssetRef<Mesh>;

}  // namespace zt
