#pragma once

#include "engine/scene/Component.h"

namespace zt {

class Camera;
class CameraScript;
class GameControllerScript;
class OrbitCamera;
class PlayerScript;
class SpectatingHud;

/// Puts the onlooker's view at the watched player: at his eyes in first person, or circling him in third, turned by a
/// drag of the mouse or a finger, the arrow keys or a pad's right stick.
class SpectatingCamera : public Component {
public:
    /// Degrees a second, for the keys and the stick at full tilt.
    static constexpr float kTurnSpeed = 120;
    /// Degrees a pixel of a mouse drag.
    static constexpr float kDragDegrees = 0.35f;

    Ref<Camera> MainCamera;
    Ref<SpectatingHud> spectatingHud;
    /// What the orbit follows and looks at: "Spectating Object".
    Ref<Object> MainObject;
    Ref<GameControllerScript> gc;
    Ref<PlayerScript> ps;
    Ref<OrbitCamera> Cam;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

    void Enable3DCamera();
    void Disable3DCamera();

private:
    /// The head teacher's origin is at his feet, a pupil's near the head.
    float FocusHeight(float pupil, float tovin, float flattened) const;
    float OrbitTurn() const;
    Ref<CameraScript> Eyes() const;
};

}  // namespace zt
