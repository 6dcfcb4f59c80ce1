/*
 * Simulates short-lived pictures in world space and draws each as a quad turned to the camera. An
 * update emits what the rate has earned, moves and ages the particles, drops the expired ones and
 * then reports the new shape; bounds and drawing read the list that this leaves.
 */
#include "engine/render/Particles.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"

namespace zt {
namespace {

const Registration<Particles> registration{"Particles"};

constexpr size_t kMostParticles = 1000;
/// The share of its life that a particle takes to appear, and to vanish.
constexpr float kFade = 0.2f;

Vec3 Scatter(Vec3 reach) {
    return reach * Vec3{Random::Float(-1, 1), Random::Float(-1, 1), Random::Float(-1, 1)};
}

}  // namespace

void Particles::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Required("image", &Particles::image).Optional("colors", &Particles::colors);
    fields.Optional("rate", &Particles::rate).Optional("burst", &Particles::burst);
    fields.Optional("lifetime", &Particles::lifetime).Optional("size", &Particles::size);
    fields.Optional("area", &Particles::area).Optional("velocity", &Particles::velocity);
    fields.Optional("spread", &Particles::spread).Optional("gravity", &Particles::gravity);
    fields.Optional("playOnAwake", &Particles::playOnAwake);
    fields.Action("Play", &Particles::Play).Action("Stop", &Particles::Stop);
}

void Particles::Play() {
    playing = true;
    for (int i = 0; i < burst; ++i) Emit();
}

void Particles::OnEnable() {
    Renderer::OnEnable();
    particles.clear();
    if (playOnAwake) Play();
}

void Particles::Emit() {
    // At the limit a particle is skipped, not postponed: `Update` still pays off what it owed, so
    // no backlog bursts out later.
    if (particles.size() >= kMostParticles) return;
    // The place and velocity are fixed in world space at birth, so particles do not follow the
    // object afterwards. The object's rotation turns `velocity` but not the random spread.
    particles.push_back({object.ToWorld(Scatter(area / 2.0f)), object.Rotation() * velocity + Scatter(Vec3(spread)),
                         colors.empty() ? kWhite : Random::Pick(colors), Random::Float(0, 360)});
}

void Particles::Update() {
    // Fractions carry over between frames: at a rate of 10 and 0.016 s a frame, 0.16 is added each
    // time, so the seventh frame emits one and keeps 0.12.
    if (playing) owed += rate * Time::Delta();
    while (owed >= 1) {
        Emit();
        owed -= 1;
    }
    if (particles.empty()) return;
    for (Particle& particle : particles) {
        particle.velocity.y -= gravity * Time::Delta();
        particle.position += particle.velocity * Time::Delta();
        particle.age += Time::Delta();
    }
    // This comes before `Reshaped`, so that when the last particle goes, the emptied bounds are
    // still reported.
    std::erase_if(particles, [&](const Particle& particle) { return particle.age >= lifetime; });
    Reshaped();
}

DrawBounds Particles::WorldBounds() const {
    DrawBounds bounds;
    for (const Particle& particle : particles) bounds.Add(DrawBounds::Around(particle.position, Vec3(size)));
    return bounds;
}

void Particles::Prefetch() {
    if (image) image->Prefetch();
}

void Particles::Submit(RenderQueue& queue, const Camera& camera) {
    for (const Particle& particle : particles) {
        const float life = particle.age / lifetime;
        // The opacity rises over the first fifth of the life and falls over the last: at 0.1 or
        // 0.9 of it the factor is 0.5, and from 0.2 to 0.8 it is 1.
        const Color color = particle.color.WithAlpha(particle.color.a * Clamp01(std::min(life, 1 - life) / kFade));
        // The roll applies first, in the picture's own plane, and the camera's rotation then turns
        // that plane to face it.
        const Mat4 turn = glm::mat4_cast(camera.object.Rotation() * FromEuler({0, 0, particle.roll}));
        queue.Add(Mesh::Quad(), glm::scale(glm::translate(Mat4(1), particle.position) * turn, Vec3(size)),
                  {.picture = image.Pointer(), .color = color, .shader = shader, .overlay = true}, particle.position);
    }
}

}  // namespace zt
