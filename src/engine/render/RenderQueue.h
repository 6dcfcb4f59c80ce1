#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace zt {

class Camera;

/// Where a draw would leave nothing, in rectangles of the view as left, bottom, right and top pixels; empty ones for
/// nowhere.
struct Sparing {
    /// Inside it.
    glm::ivec4 spared{0};
    /// Outside it.
    glm::ivec4 kept{0};

    bool operator==(const Sparing&) const = default;
};

/// How one drawn thing looks.
struct Surface {
    /// Null for the plain colour.
    Picture* picture = nullptr;
    Color color;
    /// The texture coordinates' scale, then their offset.
    Vec4 uv{1, 1, 0, 0};
    Shader shader = Shader::Standard;
    bool twoSided = false;
    /// Blended whole and in the order given, with no solid part.
    bool overlay = false;
};

/// What one camera draws, sorted into instanced batches.
class RenderQueue {
public:
    explicit RenderQueue(const Camera& camera);

    /// The mesh and the picture must last until `Draw`. Blended things are ordered by the distance of `sortPoint`.
    void Add(const Mesh& mesh, const Mat4& pose, const Surface& surface, Vec3 sortPoint);
    /// Returns the number of draw calls.
    int Draw();
    /// Of the triangles drawn, counted once for each instance.
    int Triangles() const;

private:
    enum class Pass { Opaque, Cutout, Core, Blended };

    struct Instance {
        std::array<Vec4, 3> rows{};
        Color color;
        Vec4 uv{};
        Vec2 lighting{};  ///< how much faces are shaded, and how much light matters
    };
    struct State {
        Pass pass = Pass::Opaque;
        bool outlined = false;
        bool twoSided = false;
        bool repeats = false;
        const Mesh* mesh = nullptr;
        const Mesh::Part* part = nullptr;
        Picture* picture = nullptr;
        /// What it would leave unchanged.
        Sparing sparing;

        bool operator==(const State&) const = default;
    };
    struct Batch {
        State state;
        std::vector<Instance> instances;
        /// The distance from the eye to the nearest instance's origin.
        float nearest = std::numeric_limits<float>::infinity();
    };
    struct Blend {
        float distance = 0;
        State state;
        Instance instance;
    };

    void AddSolid(const State& state, const Instance& instance);
    void UseProgram(const State& state) const;
    /// Returns the number of draw calls, as do the others.
    int DrawBatches(const std::vector<Batch>& batches) const;
    /// Draws the instances but in the rectangles that they spare.
    static int DrawSparing(const State& state, int instances);
    void DrawSky() const;

    const Camera& camera;
    Vec3 eye;
    std::vector<Batch> solids;
    std::vector<Blend> blends;
};

}  // namespace zt
