/*
 * Compiles and keeps shader programs, sizes the buffers of a framebuffer, and wraps a few texture
 * and vertex calls. Programs and framebuffers are made on first use, so a GL context must be
 * current by then. The calls work through GL's bindings and leave them changed: a program, target
 * or buffer bound here stays bound.
 */
#include "engine/render/Gl.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "engine/base/Content.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace zt::Gl {
namespace {

GLuint Build(std::string_view name, const std::string& defines) {
    const std::string file = format("shaders/{}.glsl", name);
    const GLuint program = glCreateProgram();
    std::array<char, 2048> log{};
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        const bool isVertex = stage == GL_VERTEX_SHADER;
        // One file holds both stages. `VERTEX` is defined for the vertex stage alone, and
        // `VARYING` becomes `out` there and `in` in the fragment stage.
        std::string source = format("#version 330 core\n#define VARYING {}\n", isVertex ? "out\n#define VERTEX" : "in");
        for (const std::string& define : Words(defines)) source += format("#define {}\n", define);
        // Restarts the numbering, so that errors in the log point to the file's own lines, not
        // ones shifted by the defines.
        source += "#line 1\n" + Content::Read(file);
        const char* text = source.c_str();
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        GLint compiled = 0;
        glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        if (!compiled) throw Error(format("{}: {}", file, log.data()));
        glAttachShader(program, shader);
        // Only marks it for deletion: GL keeps the shader while it is attached to the program.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    if (!linked) throw Error(format("{}: {}", file, log.data()));
    return program;
}

void AttachBuffer(GLuint buffer, GLenum format, GLenum attachment, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

GLuint UseProgram(std::string_view name, const std::string& defines) {
    static std::map<std::string, GLuint> programs;
    // The key is the text itself, so the same defines in another order build another program.
    GLuint& program = programs[format("{} {}", name, defines)];
    // A new key holds 0, which is no program's name. If `Build` throws, the 0 stays and the next
    // call tries again.
    if (program == 0) program = Build(name, defines);
    glUseProgram(program);
    return program;
}

void Target::Bind(int width, int height, GLuint texture) {
    if (framebuffer == 0) {
        glGenFramebuffers(1, &framebuffer);
        glGenRenderbuffers(1, &color);
        glGenRenderbuffers(1, &depth);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Storage is allocated again only when the size changes; `size` already holds the new one
    // inside the branch.
    if (std::exchange(size, {width, height}) != glm::ivec2(width, height)) {
        AttachBuffer(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, size);
        if (texture == 0) AttachBuffer(color, GL_RGBA8, GL_COLOR_ATTACHMENT0, size);
    }
    // Attached at each call, since the texture may be another one of the same size.
    if (texture != 0) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glViewport(0, 0, width, height);
}

void Attribute(GLuint index, int floats, size_t stride, size_t offset, bool perInstance) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(index, perInstance);
}

int LevelCount(int width, int height) {
    int levels = 1;
    // 8 by 2 goes to 4 by 1, 2 by 1 and 1 by 1: 4 levels.
    for (; width * height > 1; ++levels) {
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
    }
    return levels;
}

size_t StorageBytes(int width, int height) {
    constexpr size_t kChannels = 4;
    size_t bytes = 0;
    // 4 by 2 takes 32 + 8 + 4 = 44 bytes.
    for (int columns = width, rows = height;; columns = std::max(columns / 2, 1), rows = std::max(rows / 2, 1)) {
        bytes += kChannels * static_cast<size_t>(columns) * static_cast<size_t>(rows);
        if (columns * rows == 1) return bytes;
    }
}

void SetWrap(bool repeats) {
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

}  // namespace zt::Gl
