#pragma once

#include "engine/scene/Component.h"

namespace zt {

class MeshRenderer;

/// The pulse of the boss music, which every `NullRotation` of the school applies, and the glitch that opens the fight.
/// It ticks them all from its own frame.
class NullRotationManager : public Component {
public:
    Refs<MeshRenderer> Renderers;
    float Intensity = 0;  ///< dies away by 1 a second
    float Multiplier = 0.25f;
    float NegativeVal = 1;  ///< turns the other way on every beat
    bool GlitchStart = false;
    float Glitch = 0;  ///< seconds into it
    float GlitchIntensity = 0;
    float GlitchMultiplier = 1;
    float GlitchTimer = 0.005f;
    int B = 0;  ///< the phase of the glitch's swing

    /// What the pieces shrink by.
    float Result() const { return GlitchStart ? GlitchIntensity : Intensity * Multiplier * NegativeVal; }

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;

    /// One step of a swing from 0 up to `timer` times a bound that grows with `multiplier`, back, and below 0 too when
    /// the timer is long enough.
    static void Swing(float& value, int& phase, float multiplier, float timer, float dt);
    /// Ticks every piece.
    static void TickAll();

private:
    void UpdateGlitch();
    Routine Add();
};

}  // namespace zt
