#pragma once

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace zt {

/// A fountain of small pictures that face the camera and fade out. Counts scaled time.
class Particles : public Renderer {
public:
    PictureRef image;
    /// Each particle takes one of these; white if there are none.
    std::vector<Color> colors;
    /// Particles a second while it plays.
    float rate = 10;
    /// Particles at once on `Play`.
    int burst = 0;
    float lifetime = 2;
    float size = 1;
    /// The box that they are born in.
    Vec3 area{0};
    Vec3 velocity{0};
    /// The most that is added at random to the velocity, along each axis.
    float spread = 1;
    float gravity = 0;
    bool playOnAwake = true;
    Shader shader = Shader::Diffuse;

    static void Describe(Fields& fields);

    void Play();
    /// Those in the air live out their time.
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing || !particles.empty(); }

    void OnEnable() override;
    void Update() override;
    DrawBounds WorldBounds() const override;
    void Submit(RenderQueue& queue, const Camera& camera) override;
    void Prefetch() override;

private:
    struct Particle {
        Vec3 position{};
        Vec3 velocity{};
        Color color;
        float roll = 0;
        float age = 0;
    };

    void Emit();

    std::vector<Particle> particles;
    float owed = 0;
    bool playing = false;
};

}  // namespace zt
