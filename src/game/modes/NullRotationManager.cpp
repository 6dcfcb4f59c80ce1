/*
 * Fits the school's meshes with `NullRotation` pieces and drives them all from one `Update`. Each
 * frame first lets the pulse fade, then advances the opening glitch, and ticks the pieces last, so
 * that they read this frame's values through `Result`.
 */
#include "game/modes/NullRotationManager.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/core/GameOptimizer.h"
#include "game/core/Settings.h"
#include "game/modes/NullRotation.h"
#include "game/session/controller/GameControllerScript.h"

namespace zt {
namespace {

const Registration<NullRotationManager> registration{"NullRotationManager"};

constexpr float kGlitchSeconds = 3.25f;
constexpr float kLargestBound = 10;

}  // namespace

void NullRotationManager::Describe(Fields& fields) {
    using Self = NullRotationManager;
    fields.State("Intensity", &Self::Intensity).State("Multiplier", &Self::Multiplier);
    fields.State("NegativeVal", &Self::NegativeVal).State("GlitchStart", &Self::GlitchStart);
    fields.State("Glitch", &Self::Glitch).State("GlitchIntensity", &Self::GlitchIntensity);
}

void NullRotationManager::Start() {
    if (!Settings::GetBool("Optimize", GameOptimizer::OptimizationDefault())) StartRoutine(Add());
}

// Adds one piece a frame to spread the cost over many frames. A renderer may be gone by the time
// its turn comes, hence the null test inside the loop.
Routine NullRotationManager::Add() {
    Renderers = FindAll<MeshRenderer>();
    for (const Ref<MeshRenderer>& renderer : Renderers) {
        if (!renderer || !renderer->GetMesh() || renderer->object.Get<NullRotation>()) continue;
        if (renderer->object.tag == "OutsideWall") {
            if (const Ref<Collider> wall = renderer->object.Get<Collider>()) wall->SetEnabled(false);
        }
        NullRotation& rotation = renderer->object.Add<NullRotation>();
        rotation.Manager = this;
        // Sets the state for now; after this the piece switches itself as it comes into view or
        // leaves it.
        rotation.SetEnabled(renderer->IsSeen());
        co_await NextFrame();
    }
}

void NullRotationManager::Update() {
    // Stops at exactly 0, which the pieces take as the sign to return to rest.
    Intensity = std::max(Intensity - Time::Delta(), 0.0f);
    if (GlitchStart) UpdateGlitch();
    TickAll();
}

void NullRotationManager::TickAll() {
    const std::vector<MonoCache*>& all = MonoCache::allUpdate();
    // Goes by index and reads the size afresh, so a tick that adds to the list doesn't invalidate
    // the loop.
    for (size_t index = 0; index < all.size(); ++index) all[index]->Tick();
}

void NullRotationManager::UpdateGlitch() {
    const float dt = Time::UnscaledDelta();
    Glitch += dt;
    if (Glitch > kGlitchSeconds) {
        GlitchStart = false;
        if (const auto gc = Find<GameControllerScript>()) gc->warning->color = kRed;
        return;
    }
    // The ramps meet the next stage without a jump: at 0.918 they reach 1 + 1.618123 * 0.618 = 2
    // and 0.05 + 0.05 = 0.1. Stages that set no timer keep the last one.
    if (Glitch >= 0.3f && Glitch < 0.918f) {
        GlitchMultiplier = 1 + 1.618123f * (Glitch - 0.3f);
        GlitchTimer = 0.05f + 0.0809061f * (Glitch - 0.3f);
    } else if (Glitch >= 0.918f && Glitch < 1.2f) {
        GlitchMultiplier = 2;
        GlitchTimer = 0.1f;
    } else if (Glitch >= 1.2f && Glitch < 1.6f) {
        GlitchMultiplier = 2.5f;
    } else if (Glitch >= 1.6f && Glitch < 1.9f) {
        GlitchMultiplier = 3;
    }
    Swing(GlitchIntensity, B, GlitchMultiplier, GlitchTimer, dt);
}

void NullRotationManager::Swing(float& value, int& phase, float multiplier, float timer, float dt) {
    // The bound grows with the multiplier, from 1 up to 11 at most. Multiplier 2 gives 1.4, so a
    // timer of 0.1 swings to about 0.14, passing it by no more than one step.
    const float k = std::max(std::min(0.2f * multiplier, kLargestBound), 0.0f) + 1;
    switch (phase) {
        case 0:
            value += dt * multiplier;
            if (value >= timer * k) phase = 1;
            break;
        case 1:
            value -= dt * multiplier;
            // Only a timer of 0.1 or more goes on below 0; a shorter one turns straight back up.
            if (value <= 0) phase = timer >= 0.1f ? 2 : 0;
            break;
        case 2:
            value -= dt * multiplier;
            if (value <= -timer * k) phase = 3;
            break;
        default:
            value += dt * multiplier;
            if (value >= 0) phase = 0;
            break;
    }
}

}  // namespace zt
