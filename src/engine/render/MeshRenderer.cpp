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
    ownsMaterial = ownsMaterial && value == material;
    material = std::move(value);
}

Material& MeshRenderer::OwnMaterial() {
    if (!std::exchange(ownsMaterial, true)) material = std::make_shared<Material>(material ? *material : Material());
    return *material;
}

void MeshRenderer::SetMesh(MeshRef value) {
    mesh = std::move(value);
    Reshaped();
}

std::vector<Vec3> MeshRenderer::Vertices() const {
    std::vector<Vec3> positions;
    for (const Mesh::Vertex& vertex : mesh->vertices) positions.push_back(vertex.position);
    return positions;
}

void MeshRenderer::SetVertices(const std::vector<Vec3>& positions) {
    const auto own = std::make_shared<Mesh>(*mesh);
    own->buffer.reset();
    own->bounds = {};
    for (size_t i = 0; i < own->vertices.size(); ++i) own->bounds.Add(own->vertices[i].position = positions.at(i));
    SetMesh(own);
}

DrawBounds MeshRenderer::WorldBounds() const {
    return mesh ? mesh->bounds.Transformed(object.LocalToWorld()) : DrawBounds();
}

void MeshRenderer::Submit(RenderQueue& queue, const Camera& /*camera*/) {
    Surface surface{.color = color};
    if (material) {
        surface = {material->picture.Pointer(), color * material->color, Vec4(material->tiling, material->offset),
                   material->shader, material->twoSided};
    }
    queue.Add(*mesh, object.LocalToWorld(), surface, Position());
}

void MeshRenderer::Prefetch() {
    if (material && material->picture) material->picture->Prefetch();
    if (!mesh) return;
    for (const Mesh::Part& part : mesh->parts) {
        if (part.picture) part.picture->Prefetch();
    }
}

bool MeshRenderer::IsSolidQuad() const {
    if (mesh.Pointer() != &Mesh::Quad() || color.a < 1) return false;
    if (!material) return true;
    return material->color.a >= 1 &&
           (!material->picture || material->picture->GetCoverage() == Picture::Coverage::Opaque);
}

}  // namespace zt
