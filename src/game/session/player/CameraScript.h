#pragma once

#include <array>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace zt {

class NPC;
class PlayerScript;

/// The player's eyes: follows the body, looks back, jumps the rope, and faces the catcher at game over.
class CameraScript : public Component {
public:
    static constexpr float kCatcherFaceHeight = 5;
    static constexpr float kSteepestPitch = 90;

    Ref<PlayerScript> ps;
    std::array<Ref<Camera>, 2> mainCamera;  ///< upright, and upside down
    Vec3 offset{0, 1, 0};                   ///< from the body
    float rotationY = 0;                    ///< the pitch, in degrees
    int lookBehind = 0;                     ///< degrees
    bool lookBehindButton = false;          ///< the on-screen one is held
    bool DenyRotationYMovement = false;
    bool IgnoreCameraInputs = false;  ///< someone else moves the camera

    // The rope game.

    float initVelocity = 5;
    float gravity = 10;
    float velocity = 0;
    float jumpHeight = 0;
    bool Jumped = false;

    // Game over.

    Ref<Object> tovin;
    Ref<Object> gameOverCharacterTarget;
    float GM_PositionHeight = kCatcherFaceHeight;
    Ref<Object> gameOverFade;
    bool NoFade = false;

    /// Switches to camera `num` from camera `num2`.
    void ChangeCamera(int num, int num2);
    /// -1 while looking back, else 1.
    float GetLookBehindValue() const { return lookBehind > 0 ? -1 : 1; }
    bool Is3DMovementOn() const;
    /// The on-screen jump button.
    void MobilePressed();
    /// Sets the height of the game-over view for a catcher who may be flattened.
    void FitToCatcher(const NPC& catcher);
    /// Sets the clip planes for a value of the setting "Distance".
    static void SetViewDistance(Camera& camera, int distance);

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void ApplyDistance(int distance);
    void ApplyOcclusionCulling(bool wanted);
    void UpdateJump();
    void UpdateLookBehind();
    void UpdatePitch();
    void FaceCatcher();
    /// `ahead` is flat and of length 1.
    void StepBackFromWalls(Vec3 ahead);

    std::vector<Subscription> watchedSettings;
};

}  // namespace zt
