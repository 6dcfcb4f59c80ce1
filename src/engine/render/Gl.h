#pragma once

#include <string>
#include <string_view>

#include <epoxy/gl.h>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

/// The little that the renderer's files share of OpenGL.
namespace zt::Gl {

/// The program of shaders/NAME.glsl with those names defined, compiled when first asked for, and made current.
GLuint UseProgram(std::string_view name, const std::string& defines = "");

/// A framebuffer with a depth buffer, that draws into a texture or a colour buffer of its own.
class Target {
public:
    /// Makes it the target of drawing, with its whole size as the viewport.
    void Bind(int width, int height, GLuint texture = 0);

private:
    GLuint framebuffer = 0;
    GLuint color = 0;
    GLuint depth = 0;
    glm::ivec2 size{0};
};

/// Describes `floats` floats at `offset` of each `stride` bytes of the bound buffer.
void Attribute(GLuint index, int floats, size_t stride, size_t offset, bool perInstance = false);

/// Of a texture of that size with every level of its mipmaps, down to 1 by 1.
int LevelCount(int width, int height);
/// The bytes of all those levels, four to a texel.
size_t StorageBytes(int width, int height);

/// Lets the bound texture tile, or keeps its edges from bleeding into each other.
void SetWrap(bool repeats);

inline Vec4 ToVector(Color color) {
    return {color.r, color.g, color.b, color.a};
}

}  // namespace zt::Gl
