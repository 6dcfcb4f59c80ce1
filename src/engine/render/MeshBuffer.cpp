#include "engine/render/MeshBuffer.h"

#include "engine/render/Display.h"
#include "engine/render/Gl.h"

namespace zt {

MeshBuffer::MeshBuffer(const Mesh& mesh) {
    using Vertex = Mesh::Vertex;
    const Mesh::Shared shared = mesh.Share();
    glGenVertexArrays(1, &layout);
    glGenBuffers(1, &vertices);
    glGenBuffers(1, &indices);
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(shared.corners).size_bytes()),
                 shared.corners.data(), GL_STATIC_DRAW);
    // The layout keeps the index buffer that is bound while it is.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(shared.indices).size_bytes()),
                 shared.indices.data(), GL_STATIC_DRAW);
    Gl::Attribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    Gl::Attribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal));
    Gl::Attribute(2, 2, sizeof(Vertex), offsetof(Vertex, uv));
    Gl::Attribute(3, 4, sizeof(Vertex), offsetof(Vertex, color));
    Gl::Attribute(4, 4, sizeof(Vertex), offsetof(Vertex, edges));
}

MeshBuffer::~MeshBuffer() {
    if (!Display::IsOpen()) return;
    glDeleteVertexArrays(1, &layout);
    glDeleteBuffers(1, &vertices);
    glDeleteBuffers(1, &indices);
}

void MeshBuffer::Draw(const Mesh::Part& part, int count) const {
    const auto firstIndex = static_cast<uintptr_t>(part.first) * sizeof(uint32_t);
    glDrawElementsInstanced(GL_TRIANGLES, part.count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(firstIndex),
                            count);
}

}  // namespace zt
