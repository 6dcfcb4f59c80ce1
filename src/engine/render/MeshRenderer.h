#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace zt {

/// Draws a mesh, a quad unless told otherwise, with a material.
class MeshRenderer : public Renderer {
public:
    /// Multiplies the material's.
    Color color;

    static void Describe(Fields& fields);

    /// Shared: a change to it shows on every renderer that uses it. None is plain white.
    const MaterialRef& GetMaterial() const { return material; }
    void SetMaterial(MaterialRef value);
    /// A copy of its material that only this renderer uses.
    Material& OwnMaterial();

    const MeshRef& GetMesh() const { return mesh; }
    void SetMesh(MeshRef value);

    DrawBounds WorldBounds() const override;
    void Submit(RenderQueue& queue, const Camera& camera) override;
    bool IsSolidQuad() const override;
    void Prefetch() override;

private:
    MeshRef mesh{"quad"};
    MaterialRef material;
    bool ownsMaterial = false;
};

}  // namespace zt
