#include "engine/render/Rendering.h"

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Gl.h"
#include "engine/render/RenderGrid.h"
#include "engine/render/RenderQueue.h"

namespace zt::Rendering {
namespace {

Statistics statistics;

void Clear(Color color) {
    glDisable(GL_SCISSOR_TEST);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // everything is premultiplied
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void DrawCamera(const Camera& camera) {
    Clear(camera.background);
    RenderQueue queue(camera);
    const std::vector<Renderer*> visible = RenderGrid::Instance().Cull(camera);
    for (Renderer* renderer : visible) renderer->Submit(queue, camera);
    statistics.renderers += static_cast<int>(visible.size());
    statistics.drawCalls += queue.Draw();
    statistics.triangles += queue.Triangles();
}

/// The software driver makes its code for each new mix of shader, kind of picture and blending in the frame that first
/// draws it, some milliseconds each, and a walk through a new scene would meet them one by one. So the first frame of a
/// new scene draws all that stands round the eye once into a single pixel, with stand-ins for its pictures, before the
/// view is cleared. Tells whether this is that first frame.
bool Rehearse(const Camera& camera) {
    const std::vector<Renderer*> renderers = RenderGrid::Instance().TakeRehearsal(camera.Position());
    if (renderers.empty()) return false;
    Picture::SetRehearsing(true);
    glViewport(0, 0, 1, 1);
    RenderQueue queue(camera);
    for (Renderer* renderer : renderers) {
        if (camera.cullingMask.Has(renderer->object.GetLayer())) renderer->Submit(queue, camera);
    }
    queue.Draw();
    Picture::SetRehearsing(false);
    Display::Bind();
    return true;
}

void DrawOverlay(const DrawList& overlay) {
    using Vertex = DrawList::Vertex;
    static GLuint layout = 0, buffer = 0;
    if (layout == 0) {
        glGenVertexArrays(1, &layout);
        glGenBuffers(1, &buffer);
    }
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(overlay.Vertices()).size_bytes()),
                 overlay.Vertices().data(), GL_STREAM_DRAW);
    Gl::Attribute(0, 2, sizeof(Vertex), offsetof(Vertex, position));
    Gl::Attribute(1, 2, sizeof(Vertex), offsetof(Vertex, uv));
    Gl::Attribute(2, 4, sizeof(Vertex), offsetof(Vertex, color));

    const Vec2 screen = Display::Size();
    glUniform2f(glGetUniformLocation(Gl::UseProgram("overlay"), "screen"), screen.x, screen.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    int first = 0;
    for (const DrawList::Batch& batch : overlay.Batches()) {
        const glm::ivec4 clip = glm::round(glm::clamp(batch.clip, Vec4(0), Vec4(screen, screen)));
        glScissor(clip.x, clip.y, std::max(clip.z - clip.x, 0), std::max(clip.w - clip.y, 0));
        glBindTexture(GL_TEXTURE_2D, (batch.picture ? *batch.picture : *Picture::White()).Texture());
        const auto tiles = [](const Vertex& vertex) { return Distance(Vec3(vertex.uv - 0.5f, 0), kZero) > 0.71f; };
        Gl::SetWrap(std::ranges::any_of(std::span(overlay.Vertices()).subspan(first, batch.vertexCount), tiles));
        glDrawArrays(GL_TRIANGLES, first, batch.vertexCount);
        first += batch.vertexCount;
    }
    glDisable(GL_SCISSOR_TEST);
    statistics.drawCalls += static_cast<int>(overlay.Batches().size());
}

}  // namespace

void DrawFrame(const DrawList& overlay) {
    statistics = {};
    static Gl::Target target;
    for (const Ref<Camera>& camera : Camera::Enabled()) {
        if (!camera->HasTarget()) continue;
        Picture& picture = *camera->Target();
        target.Bind(picture.Width(), picture.Height(), picture.Texture());
        DrawCamera(*camera);
    }
    const Ref<Camera> main = Camera::Main();
    if (!main) return DrawOverlayAlone(overlay);
    Display::Bind();
    // Glances of all that it shows would be a blur.
    const bool first = Rehearse(*main);
    RenderGrid::Instance().Foresee(main->Position());
    Picture::SetDrawingWhole(first);
    DrawCamera(*main);
    Picture::SetDrawingWhole(false);
    DrawOverlay(overlay);
    Picture::EndFrame();
}

void DrawOverlayAlone(const DrawList& overlay) {
    Display::Bind();
    Clear(kBlack);
    DrawOverlay(overlay);
    Picture::EndFrame();
}

void Finish() {
    glFinish();
}

void EndFrame() {
    static GLsync previous = nullptr;
    glFlush();
    GLsync drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    if (previous) {
        glClientWaitSync(previous, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
        glDeleteSync(previous);
    }
    previous = drawn;
}

Statistics LastFrame() {
    return statistics;
}

}  // namespace zt::Rendering
