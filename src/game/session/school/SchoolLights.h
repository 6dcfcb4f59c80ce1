#pragma once

#include "engine/audio/Clip.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

/// The sky, the fog and the lights.
namespace zt {

class Light;

/// A sky that follows the clock on the wall.
class Daylight : public Component {
public:
    PictureRef day, night;
    /// The tint from midnight, at its start, to noon, at its end.
    std::vector<Color> timeGradient;
    bool WeirdSky = false;  ///< once stopped, it keeps midnight's tint

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;

    void Stop();

private:
    bool stopLight = false;
};

/// The scene's fog, for buttons and animations.
class FogControllerScript : public Component {
public:
    static void Describe(Fields& fields);

    static void ChangeFogColor(Color color);
    static void EnableFog(bool on);
    static void FogDensity(float density);
};

/// Whites the scene out.
class SimpleFogScript : public Component {
public:
    float CurrentDensity = 0;
    float ToDensity = 0.3f;

    static void Describe(Fields& fields);
    void Update() override;

private:
    float CurrentTime = 0;
};

/// Tints its children.
class TilingLighting : public Component {
public:
    Color lightingColor;

    static void Describe(Fields& fields);
    void Start() override;
};

class LightBulb : public Component {
public:
    float NextTime = 1;  ///< seconds between flickers
    MaterialRef Lit, Unlit;

    static void Describe(Fields& fields);
    void Update() override;

private:
    float time = 0;
};

/// Keeps its object black, whatever material that is given.
class BlackMaterial : public Component {
public:
    void LateUpdate() override;
};

class FlashlightScript : public Component {
public:
    Ref<Light> flashLight;
    ClipRef aud_on, aud_off;
    bool on = false;

    static void Describe(Fields& fields);
    void Update() override;
};

}  // namespace zt
