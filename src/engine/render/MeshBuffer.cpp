/*
 * Uploads a mesh once, as distinct corners plus indices, and then draws its parts from that copy.
 * The constructor records both buffers and the vertex format in one vertex array, which must be
 * bound whenever a part is drawn, since drawing does not bind it.
 */
#include "engine/render/MeshBuffer.h"

#include "engine/render/Display.h"
#include "engine/render/Gl.h"

namespace zt {

MeshBuffer::MeshBuffer(const Mesh& mesh) {
    using Vertex = Mesh::Vertex;
    // A quad's six vertices become four corners with the indices 0, 1, 2, 0, 2, 3.
    const Mesh::Shared shared = mesh.Share();
    glGenVertexArrays(1, &layout);
    glGenBuffers(1, &vertices);
    glGenBuffers(1, &indices);
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    // Copied straight into the driver's storage, which the software driver keeps in our memory.
    const auto bytes = static_cast<GLsizeiptr>(shared.corners.size() * sizeof(Vertex));
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STATIC_DRAW);
    // Mapping zero bytes is an error in GL, so a mesh without vertices skips the copy.
    if (bytes > 0) {
        auto* const corners = static_cast<Vertex*>(
            glMapBufferRange(GL_ARRAY_BUFFER, 0, bytes, GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT));
        for (size_t corner = 0; corner < shared.corners.size(); ++corner)
            corners[corner] = mesh.vertices[shared.corners[corner]];
        glUnmapBuffer(GL_ARRAY_BUFFER);
    }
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
    // The names can only be deleted while there is a GL context.
    if (!Display::IsOpen()) return;
    glDeleteVertexArrays(1, &layout);
    glDeleteBuffers(1, &vertices);
    glDeleteBuffers(1, &indices);
}

void MeshBuffer::Draw(const Mesh::Part& part, int count) const {
    // With an index buffer bound, GL takes this pointer as a byte offset. There is one index per
    // original vertex, so `first` needs no translation: a part from vertex 36 begins at byte 144.
    const auto firstIndex = static_cast<uintptr_t>(part.first) * sizeof(uint32_t);
    glDrawElementsInstanced(GL_TRIANGLES, part.count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(firstIndex),
                            count);
}

}  // namespace zt
