#include "engine/render/RenderQueue.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuffer.h"

namespace zt {

namespace {

constexpr size_t kMostLights = 6;  // as in world.glsl
/// The sky lies behind this much fog: thick fog hides it, and a light mist does not.
constexpr float kSkyFogDepth = 60;

void SetUniform(GLuint program, const char* name, Vec4 value) {
    glUniform4fv(glGetUniformLocation(program, name), 1, glm::value_ptr(value));
}

void SetUniform(GLuint program, const char* name, const Mat4& value) {
    glUniformMatrix4fv(glGetUniformLocation(program, name), 1, GL_FALSE, glm::value_ptr(value));
}

void SetUniform(GLuint program, const char* name, const std::vector<Vec4>& values) {
    glUniform4fv(glGetUniformLocation(program, name), static_cast<GLsizei>(values.size()), glm::value_ptr(values[0]));
}

/// Light saturates at white, so under a white ambient colour no light can show.
Refs<Light> LightsThatShow(Color ambient, Vec3 eye) {
    if (std::min({ambient.r, ambient.g, ambient.b}) >= 1) return {};
    Refs<Light> lights = Light::Enabled();
    std::ranges::stable_sort(lights, {}, [&](const Ref<Light>& light) { return Distance(light->Position(), eye); });
    lights.resize(std::min(lights.size(), kMostLights));
    return lights;
}

void SetLights(GLuint program, const Refs<Light>& lights) {
    std::vector<Vec4> places, cones, colors;
    for (const Ref<Light>& light : lights) {
        const float edge = light->spotAngle > 0 ? std::cos(glm::radians(std::min(light->spotAngle, 179.0f) / 2)) : -3;
        places.emplace_back(light->Position(), std::max(light->range, 0.01f));
        cones.emplace_back(light->object.Forward(), edge);
        colors.push_back(Gl::ToVector(light->color * light->intensity));
    }
    glUniform1i(glGetUniformLocation(program, "lightCount"), static_cast<GLint>(lights.size()));
    SetUniform(program, "lightPlaces", places);
    SetUniform(program, "lightCones", cones);
    SetUniform(program, "lightColors", colors);
}

}  // namespace

RenderQueue::RenderQueue(const Camera& camera) : camera(camera), eye(camera.Position()) {}

void RenderQueue::Add(const Mesh& mesh, const Mat4& pose, const Surface& surface, Vec3 sortPoint) {
    if (surface.color.a <= 0) return;
    const Mat4 rows = glm::transpose(pose);
    const Instance instance{{rows[0], rows[1], rows[2]},
                            surface.color,
                            surface.uv,
                            {surface.shader == Shader::Standard, surface.shader != Shader::Unlit}};
    const bool twoSided = surface.twoSided || glm::determinant(glm::mat3(pose)) < 0;
    const Vec2 uvStart{surface.uv.z, surface.uv.w}, uvEnd = uvStart + Vec2(surface.uv);
    const bool repeats = std::max({uvStart.x, uvStart.y, uvEnd.x, uvEnd.y}) > 1.001f ||
                         std::min({uvStart.x, uvStart.y, uvEnd.x, uvEnd.y}) < -0.001f;
    for (const Mesh::Part& part : mesh.parts) {
        Picture* picture = part.picture ? part.picture.Pointer() : surface.picture;
        const auto coverage = picture ? picture->GetCoverage() : Picture::Coverage::Opaque;
        const auto in = [&](Pass pass) { return State{pass, mesh.outlined, twoSided, repeats, &mesh, &part, picture}; };
        const bool seeThrough = surface.overlay || surface.color.a < 1;
        if (seeThrough || coverage == Picture::Coverage::Translucent) {
            blends.push_back({Distance(sortPoint, eye), in(Pass::Blended), instance});
            if (!seeThrough) AddSolid(in(Pass::Core), instance);
        } else {
            AddSolid(in(coverage == Picture::Coverage::Opaque ? Pass::Opaque : Pass::Cutout), instance);
        }
    }
}

void RenderQueue::AddSolid(const State& state, const Instance& instance) {
    const auto batch = std::ranges::find(solids, state, &Batch::state);
    (batch == solids.end() ? solids.emplace_back(Batch{state, {}}) : *batch).instances.push_back(instance);
}

int RenderQueue::Draw() {
    // Furniture and figures stand in front of the tiles, so they go first and spare their pixels.
    std::ranges::stable_sort(solids, {}, [](const Batch& batch) {
        return std::tuple(!batch.state.outlined, batch.state.pass == Pass::Opaque, batch.state.pass,
                          !batch.state.picture);
    });
    std::ranges::stable_sort(blends, std::greater(), &Blend::distance);
    std::vector<Batch> blended;
    for (const Blend& blend : blends) {
        if (blended.empty() || blended.back().state != blend.state) blended.push_back({blend.state, {}});
        blended.back().instances.push_back(blend.instance);
    }

    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    DrawBatches(solids);
    glDepthMask(GL_FALSE);
    DrawSky();
    glEnable(GL_BLEND);
    DrawBatches(blended);
    glDepthMask(GL_TRUE);
    return static_cast<int>(solids.size() + blended.size());
}

void RenderQueue::UseProgram(const State& state) const {
    const Atmosphere& air = Atmosphere::Current();
    const bool fog = air.fog && air.fogDensity > 0 && !camera.HasTarget();
    const Color ambient = camera.HasTarget() ? kWhite : air.ambient;
    const Refs<Light> lights = LightsThatShow(ambient, eye);
    std::string defines;
    if (state.pass == Pass::Cutout) defines += " CUTOUT";
    if (state.pass == Pass::Core) defines += " CORE";
    if (state.picture) defines += " PICTURE";
    if (state.outlined) defines += " OUTLINE";
    if (fog) defines += " FOG";
    if (!lights.empty()) defines += " LIGHTS";
    const GLuint program = Gl::UseProgram("world", defines);
    SetUniform(program, "worldToClip", camera.WorldToClip());
    SetUniform(program, "ambient", Gl::ToVector(ambient));
    if (fog) SetUniform(program, "fog", Gl::ToVector(air.fogColor.WithAlpha(air.fogDensity)));
    if (!lights.empty()) SetLights(program, lights);
}

void RenderQueue::DrawBatches(const std::vector<Batch>& batches) const {
    static GLuint instanceBuffer = 0;
    if (instanceBuffer == 0) glGenBuffers(1, &instanceBuffer);
    std::vector<Instance> instances;
    for (const Batch& batch : batches)
        instances.insert(instances.end(), batch.instances.begin(), batch.instances.end());
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(instances).size_bytes()), instances.data(),
                 GL_STREAM_DRAW);

    const auto programOf = [](const State& state) { return std::tuple(state.pass, state.outlined, !state.picture); };
    const State* previous = nullptr;
    size_t start = 0;
    for (const auto& [state, batch] : batches) {
        if (!previous || programOf(*previous) != programOf(state)) UseProgram(state);
        previous = &state;
        (state.twoSided ? glDisable : glEnable)(GL_CULL_FACE);
        if (state.picture) {
            glBindTexture(GL_TEXTURE_2D, state.picture->Texture());
            Gl::SetWrap(state.repeats);
        }
        if (!state.mesh->buffer) state.mesh->buffer = std::make_shared<MeshBuffer>(*state.mesh);
        glBindVertexArray(state.mesh->buffer->layout);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        for (GLuint row = 0; row < 3; ++row)
            Gl::Attribute(5 + row, 4, sizeof(Instance), start + row * sizeof(Vec4), true);
        Gl::Attribute(8, 4, sizeof(Instance), start + offsetof(Instance, color), true);
        Gl::Attribute(9, 4, sizeof(Instance), start + offsetof(Instance, uv), true);
        Gl::Attribute(10, 2, sizeof(Instance), start + offsetof(Instance, lighting), true);
        state.mesh->buffer->Draw(*state.part, static_cast<int>(batch.size()));
        start += std::span(batch).size_bytes();
    }
}

void RenderQueue::DrawSky() const {
    const Atmosphere& air = Atmosphere::Current();
    if (!camera.showsSky || !air.sky || camera.HasTarget()) return;
    static GLuint noVertices = 0;
    if (noVertices == 0) glGenVertexArrays(1, &noVertices);
    const GLuint program = Gl::UseProgram("sky");
    const Vec2 view = camera.ViewSize();
    const auto toward = [&](Vec2 corner) { return Vec4(camera.ScreenPointToRay(corner * view).direction, 0); };
    SetUniform(program, "corners", std::vector{toward({0, 0}), toward({1, 0}), toward({0, 1}), toward({1, 1})});
    SetUniform(program, "tint", Gl::ToVector(air.skyTint * air.skyExposure));
    const float haze = air.fog ? Clamp01(1 - std::exp(-air.fogDensity * kSkyFogDepth)) : 0;
    SetUniform(program, "haze", Gl::ToVector(air.fogColor.WithAlpha(haze)));
    glBindTexture(GL_TEXTURE_2D, air.sky->Texture());
    Gl::SetWrap(true);
    glDisable(GL_CULL_FACE);
    glDepthFunc(GL_LEQUAL);
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glDepthFunc(GL_LESS);
}

}  // namespace zt
