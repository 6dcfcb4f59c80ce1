#include "engine/render/RenderQueue.h"

#include <array>
#include <optional>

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

/// How far a pixel that spans that many texels may read past the clear texels round a picture's bounds or within its
/// hole, in texels. Well within magnification only the full level is read, which the clear texels allow for. Beyond it
/// the driver reads a smaller level, whose texel of 2^L to a side, and its neighbour, may reach into what is drawn.
float MarginOf(float texelsAPixel) {
    constexpr float kMagnified = 0.5f;
    constexpr float kLevelError = 2;  // the driver's estimate of the span, from neighbouring pixels, errs by less
    if (texelsAPixel <= kMagnified) return 0;
    return 2 * std::exp2(std::max(std::ceil(std::log2(texelsAPixel * kLevelError)), 0.0f));
}

/// Where a cut-out quad leaves the view untouched: the projection of its picture's hole, and the view beyond the
/// projection of its picture's bounds, each narrowed by the margin that its filtering needs where it spans the most
/// texels, if what it spares is large enough to be worth more draws. The software driver would spend as much on each
/// pixel there as on a shaded one.
Sparing SparingOf(const Mesh& mesh, const Mat4& pose, const Picture& picture, const Camera& camera) {
    constexpr float kLeastShare = 1.0f / 64;  // of the view
    constexpr int kTries = 5;
    constexpr float kNearest = 1e-3f;  // behind the eye, or too close to it to tell
    constexpr float kFront = 1e-2f;    // where the hole of a quad that reaches behind the eye is cut
    constexpr float kShrink = 0.9f;
    constexpr glm::ivec4 kNone{0};
    if (&mesh != &Mesh::Quad() || camera.HasTarget()) return {};
    // The texture coordinates of the quad run along its sides.
    const Mesh::Vertex* origin = &mesh.vertices.front();
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        if (vertex.uv.x <= origin->uv.x && vertex.uv.y <= origin->uv.y) origin = &vertex;
    }
    const Mesh::Vertex *uEnd = nullptr, *vEnd = nullptr;
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        if (vertex.uv.y == origin->uv.y && vertex.uv.x > origin->uv.x) uEnd = &vertex;
        if (vertex.uv.x == origin->uv.x && vertex.uv.y > origin->uv.y) vEnd = &vertex;
    }
    if (!uEnd || !vEnd) return {};
    const Vec3 du =
        (uEnd->position - origin->position) / (uEnd->uv.x - origin->uv.x) / static_cast<float>(picture.Width());
    const Vec3 dv =
        (vEnd->position - origin->position) / (vEnd->uv.y - origin->uv.y) / static_cast<float>(picture.Height());
    const Mat4 toClip = camera.WorldToClip() * pose;
    const Vec2 view = camera.ViewSize();
    const Vec2 size = picture.Size();
    // A point of the picture, in texels from its bottom left corner, on the quad, and then on the screen.
    const auto local = [&](Vec2 texels) {
        return origin->position + (texels.x - origin->uv.x * static_cast<float>(picture.Width())) * du +
               (texels.y - origin->uv.y * static_cast<float>(picture.Height())) * dv;
    };
    const auto onScreen = [&](Vec2 texels) -> std::optional<Vec2> {
        const Vec4 clip = toClip * Vec4(local(texels), 1);
        if (clip.w < kNearest) return std::nullopt;
        return (Vec2(clip) / clip.w * 0.5f + 0.5f) * view;
    };
    // How many texels a pixel there spans, along the screen's rows or columns, from the pixels a texel spans.
    const auto texelsAPixel = [&](Vec2 texels) -> std::optional<float> {
        const auto at = onScreen(texels), across = onScreen(texels + Vec2(1, 0)), up = onScreen(texels + Vec2(0, 1));
        if (!at || !across || !up) return std::nullopt;
        const Vec2 a = *across - *at, b = *up - *at;
        const float determinant = a.x * b.y - a.y * b.x;
        if (std::abs(determinant) < 1e-6f) return std::nullopt;
        return std::max(Length(Vec3(b.y, -a.y, 0)), Length(Vec3(-b.x, a.x, 0))) / std::abs(determinant);
    };
    // The margin for all of a flat shape, which spans the most texels a pixel at one of its corners, the furthest.
    const auto marginAt = [&](const auto& corners) -> std::optional<float> {
        float most = 0;
        for (const Vec2 corner : corners) {
            const auto span = texelsAPixel(corner);
            if (!span) return std::nullopt;
            most = std::max(most, *span);
        }
        return MarginOf(most);
    };
    const auto cornersOf = [&](Vec4 rect) {
        return std::array{Vec2(rect.x, rect.y) * size, Vec2(rect.z, rect.y) * size, Vec2(rect.z, rect.w) * size,
                          Vec2(rect.x, rect.w) * size};
    };
    const auto pixelsOf = [&](Vec2 low, Vec2 high) {
        const glm::ivec2 from = glm::clamp(glm::ivec2(glm::ceil(low)), glm::ivec2(0), glm::ivec2(view));
        const glm::ivec2 to = glm::clamp(glm::ivec2(glm::floor(high)), glm::ivec2(0), glm::ivec2(view));
        return glm::ivec4(from, glm::max(to, from));
    };
    const auto areaOf = [](glm::ivec4 rect) { return static_cast<float>((rect.z - rect.x) * (rect.w - rect.y)); };
    const float leastArea = kLeastShare * view.x * view.y;

    // What lies beyond the bounds and their margin, if the whole quad lies before the eye.
    const auto kept = [&]() -> glm::ivec4 {
        const auto margin = marginAt(cornersOf({0, 0, 1, 1}));
        if (!margin) return kNone;
        const Vec2 reach = *margin / size;
        const Vec4 bounds = glm::clamp(picture.GetBounds() + Vec4(-reach, reach), Vec4(0), Vec4(1));
        if (bounds.z <= bounds.x || bounds.w <= bounds.y) return kNone;
        std::array<Vec2, 4> quad{}, inner{};
        std::ranges::transform(cornersOf({0, 0, 1, 1}), quad.begin(), [&](Vec2 point) { return *onScreen(point); });
        const std::array<Vec2, 4> corners = cornersOf(bounds);
        for (size_t i = 0; i < corners.size(); ++i) {
            const auto projected = onScreen(corners[i]);
            if (!projected) return kNone;
            inner[i] = *projected;
        }
        // Every pixel whose middle could fall within them.
        const auto around = [&](const std::array<Vec2, 4>& points) {
            Vec2 low = points[0], high = points[0];
            for (const Vec2 point : points) {
                low = glm::min(low, point);
                high = glm::max(high, point);
            }
            return pixelsOf(glm::floor(low), glm::ceil(high));
        };
        const glm::ivec4 keeps = around(inner);
        return areaOf(around(quad)) - areaOf(keeps) < leastArea ? kNone : keeps;
    };

    const auto spared = [&]() -> glm::ivec4 {
        const auto depthOf = [&](Vec2 texels) { return (toClip * Vec4(local(texels), 1)).w; };
        const Vec4 clear = picture.GetHole();
        if (clear.z <= clear.x || clear.w <= clear.y) return kNone;
        // Nearer than any corner, a point where a side was cut spans fewer texels than they do.
        std::vector<Vec2> before;
        std::ranges::copy_if(cornersOf(clear), std::back_inserter(before),
                             [&](Vec2 corner) { return depthOf(corner) >= kFront; });
        const auto margin = marginAt(before);
        if (!margin) return kNone;
        const Vec2 reach = *margin / size;
        const Vec4 hole = clear + Vec4(reach, -reach);
        if (hole.z <= hole.x || hole.w <= hole.y) return kNone;
        const std::array<Vec2, 4> corners = cornersOf(hole);
        // Of a quad that the eye stands in, as in a doorway, only the part of the hole before the eye is seen, and it
        // may fill the view. The points where the hole's sides pass this near take the place of the corners behind.
        std::vector<Vec2> seen;
        for (size_t i = 0; i < corners.size(); ++i) {
            const Vec2 from = corners[i], to = corners[(i + 1) % corners.size()];
            const float start = depthOf(from), end = depthOf(to);
            if (start >= kFront) seen.push_back(from);
            if ((start >= kFront) != (end >= kFront))
                seen.push_back(from + (to - from) * ((kFront - start) / (end - start)));
        }
        if (seen.size() < 3) return kNone;
        std::vector<Vec2> projected;
        for (const Vec2 point : seen) {
            const auto at = onScreen(point);
            if (!at) return kNone;
            projected.push_back(*at);
        }
        const auto inside = [&](Vec2 point) {
            float sign = 0;
            for (size_t i = 0; i < projected.size(); ++i) {
                const Vec2 edge = projected[(i + 1) % projected.size()] - projected[i], to = point - projected[i];
                const float side = edge.x * to.y - edge.y * to.x;
                if (side * sign < 0 || side == 0) return false;
                sign = side;
            }
            return true;
        };
        std::vector<float> xs, ys;
        std::ranges::transform(projected, std::back_inserter(xs), [](Vec2 point) { return point.x; });
        std::ranges::transform(projected, std::back_inserter(ys), [](Vec2 point) { return point.y; });
        std::ranges::sort(xs);
        std::ranges::sort(ys);
        // Within four corners, between the middle two of each axis; within a cut hole, as much of the view as it
        // spans.
        const bool whole = std::ranges::equal(seen, corners);
        Vec2 low = whole ? Vec2(xs[1], ys[1]) : glm::max(Vec2(xs.front(), ys.front()), Vec2(0));
        Vec2 high = whole ? Vec2(xs[2], ys[2]) : glm::min(Vec2(xs.back(), ys.back()), view);
        for (int tries = 0; !(inside(low) && inside(high) && inside({low.x, high.y}) && inside({high.x, low.y}));
             ++tries) {
            if (tries == kTries) return kNone;
            const Vec2 middle = (low + high) / 2.0f;
            low = middle + (low - middle) * kShrink;
            high = middle + (high - middle) * kShrink;
        }
        const glm::ivec4 rect = pixelsOf(low, high);
        return areaOf(rect) < leastArea ? kNone : rect;
    };
    return {spared(), kept()};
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
        const auto in = [&](Pass pass) {
            const bool whole = pass == Pass::Cutout && surface.uv == Vec4(1, 1, 0, 0);
            return State{pass,  mesh.outlined, twoSided, repeats,
                         &mesh, &part,         picture,  whole ? SparingOf(mesh, pose, *picture, camera) : Sparing()};
        };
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
    const auto found = std::ranges::find(solids, state, &Batch::state);
    Batch& batch = found == solids.end() ? solids.emplace_back(Batch{state, {}}) : *found;
    batch.instances.push_back(instance);
    batch.nearest =
        std::min(batch.nearest, Distance(Vec3(instance.rows[0].w, instance.rows[1].w, instance.rows[2].w), eye));
}

int RenderQueue::Draw() {
    // Furniture and figures stand in front of the tiles, so they go first and spare their pixels. Every pixel of a
    // cut-out picture costs the driver as much as a shaded one, discarded or not, unless what was drawn before hides
    // it; so of those the nearest go first, and a door that fills the view spares the doorway round it.
    std::ranges::stable_sort(solids, {}, [](const Batch& batch) {
        const bool opaque = batch.state.pass == Pass::Opaque;
        return std::tuple(!batch.state.outlined, opaque, batch.state.pass, !batch.state.picture,
                          opaque ? 0 : batch.nearest);
    });
    std::ranges::stable_sort(blends, std::greater(), &Blend::distance);
    std::vector<Batch> blended;
    for (const Blend& blend : blends) {
        if (blended.empty() || blended.back().state != blend.state) blended.push_back({blend.state, {}});
        blended.back().instances.push_back(blend.instance);
    }

    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    int draws = DrawBatches(solids);
    glDepthMask(GL_FALSE);
    DrawSky();
    glEnable(GL_BLEND);
    draws += DrawBatches(blended);
    glDepthMask(GL_TRUE);
    return draws;
}

int RenderQueue::Triangles() const {
    int triangles = 0;
    for (const Batch& batch : solids)
        triangles += batch.state.part->count / 3 * static_cast<int>(batch.instances.size());
    for (const Blend& blend : blends) triangles += blend.state.part->count / 3;
    return triangles;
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

int RenderQueue::DrawBatches(const std::vector<Batch>& batches) const {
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
    int draws = 0;
    for (const Batch& each : batches) {
        const State& state = each.state;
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
        draws += DrawSparing(state, static_cast<int>(each.instances.size()));
        start += std::span(each.instances).size_bytes();
    }
    return draws;
}

int RenderQueue::DrawSparing(const State& state, int instances) {
    int draws = 0;
    const auto draw = [&] {
        state.mesh->buffer->Draw(*state.part, instances);
        return ++draws;
    };
    const Sparing& sparing = state.sparing;
    if (sparing == Sparing()) return draw();
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    const int width = viewport[2], height = viewport[3];
    const glm::ivec4 kept = sparing.kept == glm::ivec4(0) ? glm::ivec4(0, 0, width, height) : sparing.kept;
    const auto [left, bottom, right, top] =
        std::array{sparing.spared.x, sparing.spared.y, sparing.spared.z, sparing.spared.w};
    // Below, above, then left and right of the hole, as left, bottom, right and top. Each pixel is drawn once, as by
    // the same draw without the rectangles.
    const std::vector<glm::ivec4> around =
        sparing.spared == glm::ivec4(0)
            ? std::vector{glm::ivec4(0, 0, width, height)}
            : std::vector{glm::ivec4(0, 0, width, bottom), glm::ivec4(0, top, width, height),
                          glm::ivec4(0, bottom, left, top), glm::ivec4(right, bottom, width, top)};
    glEnable(GL_SCISSOR_TEST);
    for (const glm::ivec4& band : around) {
        const glm::ivec2 from = glm::max(glm::ivec2(band), glm::ivec2(kept)),
                         to = glm::min(glm::ivec2(band.z, band.w), glm::ivec2(kept.z, kept.w));
        if (to.x <= from.x || to.y <= from.y) continue;
        glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
        draw();
    }
    glDisable(GL_SCISSOR_TEST);
    return draws;
}

void RenderQueue::DrawSky() const {
    Atmosphere& air = Atmosphere::Current();
    if (!camera.showsSky || !air.sky || camera.HasTarget()) return;
    if (!air.shownSky || air.sky->IsReady()) air.shownSky = air.sky;
    static GLuint noVertices = 0;
    if (noVertices == 0) glGenVertexArrays(1, &noVertices);
    const GLuint program = Gl::UseProgram("sky");
    const Vec2 view = camera.ViewSize();
    const auto toward = [&](Vec2 corner) { return Vec4(camera.ScreenPointToRay(corner * view).direction, 0); };
    SetUniform(program, "corners", std::vector{toward({0, 0}), toward({1, 0}), toward({0, 1}), toward({1, 1})});
    SetUniform(program, "tint", Gl::ToVector(air.skyTint * air.skyExposure));
    const float haze = air.fog ? Clamp01(1 - std::exp(-air.fogDensity * kSkyFogDepth)) : 0;
    SetUniform(program, "haze", Gl::ToVector(air.fogColor.WithAlpha(haze)));
    glBindTexture(GL_TEXTURE_2D, air.shownSky->Texture());
    Gl::SetWrap(true);
    glDisable(GL_CULL_FACE);
    glDepthFunc(GL_LEQUAL);
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glDepthFunc(GL_LESS);
}

}  // namespace zt
