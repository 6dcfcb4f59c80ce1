/*
 * Turns each flat quad of a derived renderer into one stretched mesh in the render queue.
 */
#include "engine/render/QuadRenderer.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/RenderQueue.h"
#include "engine/scene/Fields.h"

namespace zt {

void QuadRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional("facing", &QuadRenderer::facing).Optional("shader", &QuadRenderer::shader);
}

DrawBounds QuadRenderer::WorldBounds() const {
    // Quads that turn to the camera may reach into depth too.
    const Vec3 reach{Radius(), Radius(), facing == Facing::Fixed ? 0 : Radius()};
    return DrawBounds::Around(kZero, reach).Transformed(object.LocalToWorld());
}

void QuadRenderer::Submit(RenderQueue& queue, const Camera& camera) {
    const Mat4 plane = FacingPose(object, facing, camera);
    for (const Quad& quad : Quads()) {
        // A quad from (1, 0) to (3, 1) is centred at (2, 0.5) and stretched by (2, 1).
        const Mat4 pose =
            glm::scale(glm::translate(plane, Vec3((quad.min + quad.max) / 2.0f, 0)), Vec3(quad.max - quad.min, 1));
        const Vec4 uv{quad.uvMax - quad.uvMin, quad.uvMin};
        // One sort point for all, so the queue's stable sort keeps their order.
        queue.Add(Mesh::Quad(), pose, {quad.picture.Pointer(), quad.color, uv, shader, false, true}, Position());
    }
}

}  // namespace zt
