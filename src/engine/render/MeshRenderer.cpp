/*
 * Places one mesh with one material in the scene and hands both to the render queue. The material
 * is shared until a caller asks for a copy of its own, and a flag remembers which of the two is
 * held.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/RenderQueue.h"
#include "engine/scene/Registry.h"

namespace zt {

const Registration<MeshRenderer> registration{"MeshRenderer"};

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Property("mesh", &MeshRenderer::GetMesh, &MeshRenderer::SetMesh);
    fields.Property("material", &MeshRenderer::GetMaterial, &MeshRenderer::SetMaterial);
    fields.Optional("color", &MeshRenderer::color);
}

void MeshRenderer::SetMaterial(MaterialRef value) {
    // Setting the same material again keeps the ownership, while another one ends it, so that the
    // next `OwnMaterial` copies instead of changing a shared look. The comparison must come before
    // the move.
    ownsMaterial = ownsMaterial && value == material;
    material = std::move(value);
}

Material& MeshRenderer::OwnMaterial() {
    // Only the first call copies; later ones return that same copy.
    if (!std::exchange(ownsMaterial, true)) material = std::make_shared<Material>(material ? *material : Material());
    return *material;
}

void MeshRenderer::SetMesh(MeshRef value) {
    mesh = std::move(value);
    Reshaped();
}

DrawBounds MeshRenderer::WorldBounds() const {
    return mesh ? mesh->bounds.Transformed(object.LocalToWorld()) : DrawBounds();
}

void MeshRenderer::Submit(RenderQueue& queue, const Camera& camera) {
    Surface surface{.color = color};
    if (material) {
        surface = {material->picture.Pointer(), color * material->color, Vec4(material->tiling, material->offset),
                   material->shader, material->twoSided};
    }
    const Mat4 pose = object.LocalToWorld();
    queue.Add(mesh->Seen(camera, pose), pose, surface, Position());
}

void MeshRenderer::Prefetch() {
    if (material && material->picture) material->picture->Prefetch();
    if (!mesh) return;
    for (const Mesh::Part& part : mesh->parts) {
        if (part.picture) part.picture->Prefetch();
    }
}

bool MeshRenderer::IsSolidQuad() const {
    // Comparing addresses is enough, because `Mesh::Load` gives every caller the same quad.
    if (mesh.Pointer() != &Mesh::Quad() || color.a < 1) return false;
    if (!material) return true;
    // Asking for the coverage may decode the picture here, if it is neither measured nor has a
    // glance.
    return material->color.a >= 1 &&
           (!material->picture || material->picture->GetCoverage() == Picture::Coverage::Opaque);
}

}  // namespace zt
