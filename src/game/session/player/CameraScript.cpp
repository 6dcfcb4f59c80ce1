/*
 * Places the player's view in each frame. Update works out the state, which is the height of the
 * rope jump and the turn for looking back, and LateUpdate then puts the eye on the body with that
 * state, moves it back from walls and turns it. At game over LateUpdate looks at the catcher
 * instead, if there is one. Clip planes and occlusion culling are set at the start and again when
 * their settings change.
 */
#include "game/session/player/CameraScript.h"

#include "engine/base/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "game/Platforms/PlatTools.h"
#include "game/characters/NPC.h"
#include "game/core/GameOptimizer.h"
#include "game/core/InputManager.h"
#include "game/core/Settings.h"
#include "game/core/console.h"
#include "game/modes/NullManager.h"
#include "game/session/Roles.h"
#include "game/session/RunRules.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<CameraScript> registration{"CameraScript"};

struct ClipPlanes {
    float nearest, farthest;
};

/// By the setting "Distance".
constexpr std::array<ClipPlanes, 4> kViewDistances{{{1, 100}, {1, 200}, {0.1f, 500}, {0.1f, 10000}}};
// An index into `kViewDistances`, not a length: it picks the planes at 0.1 and 500.
constexpr int kTovinsViewDistance = 2;
constexpr float kFlatFaceHeight = 1;
constexpr float kCatcherDistance = 2;
/// What the eye steps back from, within the body: walls, doors and tall furniture, not characters.
constexpr LayerMask kSceneryLayers = LayerMask::Of({Layer::Default, Layer::Ground, Layer::Prop});
/// The least room kept behind an eye that steps back.
constexpr float kRoomBehindEye = 0.5f;

}  // namespace

void CameraScript::Describe(Fields& fields) {
    using Self = CameraScript;
    fields.Required("ps", &Self::ps).Required("mainCamera", &Self::mainCamera).Optional("offset", &Self::offset);
    fields.Required("gameOverFade", &Self::gameOverFade);
    fields.Optional("initVelocity", &Self::initVelocity).Optional("gravity", &Self::gravity);
    fields.State("rotationY", &Self::rotationY).State("lookBehind", &Self::lookBehind);
    fields.State("jumpHeight", &Self::jumpHeight).State("IgnoreCameraInputs", &Self::IgnoreCameraInputs);
    fields.Action("MobilePressed", &Self::MobilePressed).Action("ChangeCamera", &Self::ChangeCamera);
}

void CameraScript::Start() {
    // The head teacher is the catcher unless another is set. A deadly fall clears the target in
    // PlayerScript::UpdateGravity, and LateUpdate then leaves the view on the body.
    gameOverCharacterTarget = tovin = ps->gc->tovin;
    ApplyDistance(Settings::GetInt("Distance", GameOptimizer::CameraOptimizationDefault));
    ApplyOcclusionCulling(Settings::GetBool("OcclusionCulling", GameOptimizer::OptimizationDefault()));
    watchedSettings = {
        Settings::Watch<int>("Distance", [this](int distance) { ApplyDistance(distance); }),
        Settings::Watch<bool>("OcclusionCulling", [this](bool wanted) { ApplyOcclusionCulling(wanted); }),
    };
}

void CameraScript::ApplyDistance(int distance) {
    // For the head teacher's player the setting is ignored, also when it changes during the
    // session.
    for (const Ref<Camera>& camera : mainCamera)
        SetViewDistance(*camera, PlaysTovin() ? kTovinsViewDistance : distance);
}

void CameraScript::SetViewDistance(Camera& camera, int distance) {
    const int last = std::ssize(kViewDistances) - 1;
    // Values out of range take the nearest entry: 7 gives the planes of 3, and -2 those of 0.
    const ClipPlanes planes = kViewDistances.at(std::clamp(distance, 0, last));
    camera.nearClip = planes.nearest;
    camera.farClip = planes.farthest;
}

void CameraScript::ApplyOcclusionCulling(bool wanted) {
    // NULL's fight shakes every piece of the school, which no machine draws whole unless it sheds some detail.
    if (!wanted && NullManager::Instance && !Settings::GetBool("Optimize", GameOptimizer::OptimizationDefault())) {
        console::warn(
            "[Camera Settings] Forcing the use of Occlusion Culling due to performance without optimization.");
        wanted = true;
    }
    for (const Ref<Camera>& camera : mainCamera) camera->occlusionCulling = wanted;
}

// PlayerScript::Fliparoo calls this with (1, 0), which turns the upright camera off and the
// upside-down one on. Equal numbers are refused, since there would be nothing to switch.
void CameraScript::ChangeCamera(int num, int num2) {
    if (PlaysTovin()) return;
    if (num > 1 || num2 > 1) return Log::Error("CameraScript: Cannot find camera.");
    if (num == num2) return Log::Error("CameraScript: Value cannot be the same.");
    mainCamera.at(num2)->SetEnabled(false);
    mainCamera.at(num)->SetEnabled(true);
}

bool CameraScript::Is3DMovementOn() const {
    return !DenyRotationYMovement && Settings::GetBool("3d movement", false);
}

void CameraScript::MobilePressed() {
    // Counts only on the ground, so a second press in the air does not lift the player further.
    // UpdateJump turns the velocity into height.
    if (ps->jumpRope && jumpHeight <= 0) velocity = initVelocity;
}

void CameraScript::Update() {
    // `NoFade` holds back the fade for a student only; the head teacher's player gets it
    // regardless.
    if (ps->gameOver && (!NoFade || PlaysTovin())) gameOverFade->SetActive(true);
    if (PlaysTovin()) {
        // This player looks through the head teacher's camera; this one need draw nothing.
        mainCamera[0]->farClip = 1;
        return;
    }
    if (ps->jumpRope && !ps->hiding) UpdateJump();
    UpdateLookBehind();
}

// Integrates the jump by hand, as only the eye rises and the body stays down. With the default
// velocity of 5 and gravity of 10 a jump lasts about one second and peaks near 1.25. On the ground
// the velocity goes on sinking below zero, which the clamp on the height hides and the next jump
// overwrites.
void CameraScript::UpdateJump() {
    velocity -= gravity * Time::Delta();
    jumpHeight = std::max(jumpHeight + velocity * Time::Delta(), 0.0f);
    if (jumpHeight > 0) {
        Jumped = true;
        return;
    }
    // On landing, the place from which UpdateEffects measures drift moves to where the player came
    // down. Without this, several jumps in one direction would add up and end the rope game.
    if (std::exchange(Jumped, false)) ps->frozenPosition = ps->Position();
    if (PlatTools::GetPlatformPlayer().GetButtonDown("Jump")) velocity = initVelocity;
}

void CameraScript::UpdateLookBehind() {
    const PlatPlayer& input = PlatTools::GetPlatformPlayer();
    // If one key serves both actions, it means jumping while the rope turns. Touch has a button
    // for each, so there the conflict cannot arise.
    const bool keyIsForJumping =
        ps->jumpRope && !InputManager::usingTouch() && input.GetKeyName("LookBack") == input.GetKeyName("Jump");
    const bool isAllowed = !ps->hiding && TimeRuns() && !keyIsForJumping;
    if (!isAllowed || !(input.GetButton("LookBack") || lookBehindButton)) {
        lookBehind = 0;
    } else if (!IsMovementPaused()) {
        lookBehind = 180;
    }
}

void CameraScript::LateUpdate() {
    if (IgnoreCameraInputs) return;
    if (ps->gameOver && gameOverCharacterTarget) return FaceCatcher();
    if (PlaysTovin()) return;

    if (!ps->gameOver) UpdatePitch();
    // The yaw comes from the body, so looking back turns the eye alone and leaves the walking
    // direction as it was.
    const float yaw = YawOf(ps->object.Forward()) + static_cast<float>(lookBehind);
    object.SetPosition(ps->Position() + offset + kUp * (ps->jumpRope ? jumpHeight : 0));
    // Needs the position set just above, and takes the yaw without the pitch so that the step
    // stays level. While looking back, "ahead" is behind the body.
    StepBackFromWalls(FromYaw(yaw) * kForward);
    object.SetEulerAngles({rotationY, yaw, 0});
}

void CameraScript::StepBackFromWalls(Vec3 ahead) {
    // The eye rides inside the body, which no wall comes nearer than its radius. Pressed against a wall, that is still
    // near enough to fill the view with a few blurred bricks, so within the last radius before a wall the eye steps
    // back inside the body, and keeps twice the radius from it.
    const float radius = ps->cc && ps->cc->IsEnabled() ? ps->cc->Radius() : 0;
    const Vec3 eye = object.Position();
    float back = 0;
    const RayOptions looking{.distance = 2 * radius, .mask = kSceneryLayers, .triggers = Triggers::Ignore};
    if (const auto wall = Physics::Raycast({eye, ahead}, looking); wall && radius > 0) {
        const RayOptions behind{.distance = radius, .mask = kSceneryLayers, .triggers = Triggers::Ignore};
        const auto room = Physics::Raycast({eye, -ahead}, behind);
        // The first term restores twice the radius to the wall in front, the second is what the
        // room behind allows. With a radius of 2 and a wall at 2.5, the eye wants 1.5 and gets it
        // if the back is free (2 - 0.5); with something 1 behind, it gets 0.5.
        back = std::min(2 * radius - wall->distance, (room ? room->distance : radius) - kRoomBehindEye);
        // With less than `kRoomBehindEye` behind the eye, the second term is negative and would
        // push the eye towards the wall.
        back = std::max(back, 0.0f);
        object.SetPosition(eye - ahead * back);
    }
    // A wall may now be nearer on another side, by as much as the eye stepped back.
    for (const Ref<Camera>& camera : mainCamera) camera->clearance = radius - back;
}

void CameraScript::UpdatePitch() {
    if (!Is3DMovementOn()) {
        // Levels the view as soon as the setting goes off or the movement is denied.
        rotationY = 0;
    } else if (TimeRuns() && !IsMovementPaused()) {
        const float turn = InputManager::TurnY(true) * ps->mouseSensitivity;
        // The camera that is upside down needs the opposite sign. The clamp stops at straight up
        // and straight down, beyond which the view would tip over.
        rotationY = std::clamp(rotationY + (ps->flipped ? turn : -turn), -kSteepestPitch, kSteepestPitch);
    }
}

void CameraScript::FitToCatcher(const NPC& catcher) {
    // Read by FaceCatcher, so CatchPlayer calls this before GetCaught.
    GM_PositionHeight = catcher.FlattenDuration > 0 ? kFlatFaceHeight : kCatcherFaceHeight;
}

void CameraScript::FaceCatcher() {
    // For a catcher at the origin who faces along z, the default height puts the eye at (0, 5, 2),
    // looking back at (0, 5, 0).
    const Vec3 face = gameOverCharacterTarget->Position() + kUp * GM_PositionHeight;
    object.SetPosition(face + gameOverCharacterTarget->Forward() * kCatcherDistance);
    object.LookAt(face);
}

}  // namespace zt
