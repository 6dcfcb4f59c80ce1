#pragma once

#include <epoxy/gl.h>

#include "engine/render/Mesh.h"

namespace zt {

/// A mesh's copy on the GL side, drawn by indexes into its distinct vertices: the software driver shades on the
/// calling thread, and shades a vertex that neighbouring triangles share once rather than at every corner.
struct MeshBuffer {
    explicit MeshBuffer(const Mesh& mesh);
    MeshBuffer(const MeshBuffer&) = delete;
    MeshBuffer& operator=(const MeshBuffer&) = delete;
    ~MeshBuffer();

    /// Draws the triangles of a part `count` times, with the instances' attributes set on `layout`.
    void Draw(const Mesh::Part& part, int count) const;

    GLuint layout = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
};

}  // namespace zt
