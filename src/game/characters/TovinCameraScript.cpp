/*
 * Turns input into the view of whoever plays the head teacher, and keeps this camera and the
 * player's camera in the same place. Start moves hearing over to this object and applies the
 * camera settings; Update then looks around and copies one camera's pose to the other.
 */
#include "game/characters/TovinCameraScript.h"

#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "game/Platforms/PlatTools.h"
#include "game/core/GameOptimizer.h"
#include "game/core/InputManager.h"
#include "game/core/Settings.h"
#include "game/session/Roles.h"
#include "game/session/RunRules.h"
#include "game/session/player/CameraScript.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<TovinCameraScript> registration{"TovinCameraScript"};

void Follow(Object& follower, const Object& leader) {
    follower.SetPosition(leader.Position());
    follower.SetRotation(leader.Rotation());
}

}  // namespace

void TovinCameraScript::Describe(Fields& fields) {
    fields.Required("ps", &TovinCameraScript::ps).Required("TovinCam", &TovinCameraScript::TovinCam);
}

void TovinCameraScript::Start() {
    ps->cameraScript->Get<AudioListener>()->SetEnabled(false);
    object.Add<AudioListener>();

    const auto applyDistance = [this](int distance) { CameraScript::SetViewDistance(*TovinCam, distance); };
    const auto applyCulling = [this](bool wanted) { TovinCam->occlusionCulling = wanted && !IsVariant("FT"); };
    // Both settings are applied once here, and the same functions then serve as the callbacks for
    // later changes. They capture this, so the subscriptions are kept in a member.
    applyDistance(Settings::GetInt("Distance", GameOptimizer::CameraOptimizationDefault));
    applyCulling(Settings::GetBool("OcclusionCulling", GameOptimizer::OptimizationDefault()));
    watchedSettings = {Settings::Watch<int>("Distance", applyDistance),
                       Settings::Watch<bool>("OcclusionCulling", applyCulling)};
}

void TovinCameraScript::Update() {
    if (!IsMovementPaused()) Look();
    Object& playerCamera = ps->cameraScript->object;
    // During play the player's camera is dragged along with this one. Once the game is over the
    // direction flips, and this one shows whatever the player's camera shows.
    ps->gameOver ? Follow(object, playerCamera) : Follow(playerCamera, object);
}

void TovinCameraScript::Look() {
    constexpr float kSteepest = CameraScript::kSteepestPitch;
    const float sensitivity = Settings::GetFloat("TurnSensitivity", 1);
    // With a pitch of 10, a turn of 4 and a sensitivity of 1.5 the new pitch is 4.
    const float pitch = std::clamp(rotationY - InputManager::TurnY(true) * sensitivity, -kSteepest, kSteepest);
    rotationY = Settings::GetBool("3d movement", false) ? pitch : 0;
    object.Parent()->Rotate(kUp * (InputManager::TurnX(true) * sensitivity));

    const bool looksBack = PlatTools::GetPlatformPlayer().GetButton("LookBack") || ps->cameraScript->lookBehindButton;
    // Looking back turns only this object, so the parent keeps its heading.
    object.SetLocalEulerAngles({rotationY, looksBack ? 180 : 0, 0});
}

}  // namespace zt
