/*
 * Moves the player's body. PlayerRotate keeps a heading, and PlayerMove applies it, reads the
 * input, chooses a speed and then a velocity from whatever holds or carries the player, and hands
 * the result to the rigidbody, the transform or the character controller. Horizontal motion is all
 * it deals with; UpdateGravity handles height, landing and damage from falls. In multiplayer the
 * pose is also sent out, or taken from the other player.
 */
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "game/Platforms/PlatTools.h"
#include "game/characters/NPC.h"
#include "game/core/InputManager.h"
#include "game/items/BANANAPEELAAAA.h"
#include "game/items/GrapplingHook.h"
#include "game/modes/camp/CampingScript.h"
#include "game/multiplayer/ClientSend.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/session/Floors.h"
#include "game/session/Roles.h"
#include "game/session/controller/CheatScript.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/elevators/ElevatorScript.h"
#include "game/session/player/CameraScript.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

constexpr float kUsualRunSpeed = 16;
constexpr float kSlowestMotion = 0.1f;
// Renewed in each frame of running, so it fades a tenth of a second after the player stops, and
// being so small it does not displace a longer guilt.
constexpr float kRunningGuilt = 0.1f;

// The share of the player's own speed that is left.
constexpr float kInFlood = 0.6f;
constexpr float kWhileSwept = 0.3f;
constexpr float kInTheAir = 0.25f;
constexpr float kWhileReeledIn = 0.25f;
constexpr float kWhileSliding = 0.1f;

/// A peel carries only a player who is already moving faster than this.
constexpr float kSlowestCarried = 5;

constexpr float kFallAcceleration = 10;
constexpr float kHarmlessFallingTime = 1.2f;
constexpr float kHarmlessDrop = 10;
constexpr float kDamagePerFallingTime = 22.5f;

/// A robot keeps the player in its arms, in front of it.
Vec3 HugVelocity(const NPC& robot, Vec3 player) {
    constexpr float kLead = 1.2f;
    constexpr float kArmLength = 3;
    const Vec3 ahead = robot.object.Forward();
    // Rounding snaps the heading to eight directions: (0.9, 0, 0.4) becomes (1, 0, 0), and the
    // arms are 3 ahead along x. On a diagonal they are about 4.2 away.
    const Vec3 arms = robot.Position() + Vec3(RoundToInt(ahead.x), 0, RoundToInt(ahead.z)) * kArmLength;
    // The gap to the arms is added as a velocity, so it shrinks smoothly instead of the player
    // jumping there.
    return robot.MyAgent().Velocity() * kLead + arms - player;
}

/// Widens the view for as long as the player runs, then narrows it again.
Routine WidenView(Ref<PlayerScript> player, Ref<Camera> camera) {
    constexpr float kDegreesPerSecond = 20;
    const float usual = camera->fieldOfView;
    const float wide = player->walkSpeed + 56;
    // Outlasts the run until the view is back at its usual width. The exact comparison can end the
    // loop because MoveTowards lands on its goal.
    while (player->running || camera->fieldOfView != usual) {
        const float goal = player->running ? wide : usual;
        camera->fieldOfView = MoveTowards(camera->fieldOfView, goal, kDegreesPerSecond * Time::UnscaledDelta());
        co_await NextFrame();
    }
}

}  // namespace

float PlayerScript::MovingMagintude() const {
    if (!UseCharacterController) return Length(rb->velocity);
    // Flying through walls bypasses the controller, whose own velocity then says nothing about the
    // motion.
    return Length(gc->noclipEnabled ? moveDirection : cc->Velocity());
}

bool PlayerScript::IsMoving() const {
    return MovingMagintude() > kSlowestMotion;
}

Vec3 PlayerScript::GetAllGrappleHooks() const {
    Vec3 pull = kZero;
    for (const Ref<GrapplingHook>& hook : GrappleLocation) pull += hook->GetFrom(Position());
    return pull;
}

void PlayerScript::PlayerRotate() {
    if (IsMovementPaused() || keepHeading) return;
    const float turn = InputManager::TurnX(false) * mouseSensitivity;
    // Normalized in each frame, or rounding errors from the repeated products would build up in
    // the rotation.
    playerRotation = glm::normalize(FromYaw(flipped ? -turn : turn) * playerRotation);
}

void PlayerScript::PlayerMove() {
    if (IsMultiplayer() && !gameOver && !gc->IsSpectating()) SendPose();
    // Must precede the input, which is built from the object's Forward and Right.
    object.SetRotation(playerRotation);

    Vec3 input = kZero;
    if (!IsMovementPaused()) {
        const Vec3 sideways = keepHeading ? kZero : object.Right() * InputManager::Strafe(true);
        input = object.Forward() * InputManager::Forward(true) + (flipped ? -sideways : sideways);
        usingStamina = PlatTools::GetPlatformPlayer().GetButton("Run");
    }
    ChooseSpeed();
    // Ends the slide before ChooseVelocity, which uses `BananaPeel` without a test while the flag
    // is set.
    if (SlidingOnBananaPeel && !(BananaPeel && BananaPeel->IsSliding())) EndSlide();
    moveDirection = WithY(ChooseVelocity(input), 0);
    // Added after the choice, so wind also moves a player who stands still or is held. Boots and
    // flying are exempt.
    if (!bootsActive && !gc->noclipEnabled) moveDirection += windVelocity;

    if (!UseCharacterController) {
        // The rigidbody takes a velocity per second; the two branches below take the distance for
        // this frame, hence their factor of delta time.
        rb->velocity = moveDirection;
    } else if (gc->noclipEnabled) {
        object.Translate(moveDirection * Time::Delta());
    } else {
        cc->Move(moveDirection * Time::Delta());
    }
}

void PlayerScript::ChooseSpeed() {
    running = usingStamina && stamina > 0;
    // A run speed of 16 becomes 9.6 in the flood.
    playerSpeed = (running ? runSpeed : walkSpeed) * (inFlood && !gc->noclipEnabled ? kInFlood : 1);
    if (gc->scene == "CampScene" && CampingScript::instance) {
        playerSpeed -= CampingScript::StickLoad(CampingScript::instance->sticks);
    }
    if (!running) return;

    // Only a run speed other than the usual one widens the view. A second routine started during
    // the first would take the widened view for the usual one and never narrow it fully.
    if (runSpeed != kUsualRunSpeed && !viewWidening.IsRunning() && gc->cheatingConsole->IsFOVEnabled()) {
        viewWidening = StartRoutine(WidenView(*this, Camera::Main()));
    }
    // Being carried, jumping rope or hanging on a hook is not running, even with the button held.
    if (IsMoving() && !hugging && !sweeping && !jumpRope && !Grapple()) ResetGuilt("running", kRunningGuilt);
}

// The first case that applies wins, so the order is the ranking: camp, hooks, flying, then the
// forces that boots resist, then peel, rope and hiding. Boots do not help against the last three.
Vec3 PlayerScript::ChooseVelocity(Vec3 input) const {
    // Caps the length at 1, so a diagonal of (1, 0, 1) is no faster than straight ahead, while a
    // half-tilted stick still gives half speed.
    const Vec3 stride = Normalized(input) * std::min(Length(input), 1.0f);
    const Vec3 walking = stride * playerSpeed;
    if (gc->scene == "CampScene") return trapped ? kZero : walking;
    if (Grapple()) return GetAllGrappleHooks() + input * playerSpeed * kWhileReeledIn;
    if (currentCollider->IsTrigger()) return walking;

    if (!bootsActive) {
        if (pushed) return PushedVelocity;
        if (sweeping && davurAvave) return davurAvave->GetVelocity() + walking * kWhileSwept;
        if (hugging && firstPrize) return HugVelocity(*firstPrize, Position());
        if (hugging1 && fifthPrize) return HugVelocity(*fifthPrize, Position());
    }
    if (SlidingOnBananaPeel) {
        // At a walking speed of 10, the player steers with 1 and the peel supplies the rest.
        return walking * kWhileSliding + (MovingMagintude() > kSlowestCarried ? BananaPeel->GetVelocity() : kZero);
    }
    // On the ground the rope holds the player in place; in the air a quarter of the speed is left.
    if (jumpRope) return cameraScript->jumpHeight > 0 ? walking * kInTheAir : kZero;
    return hiding ? kZero : walking;
}

void PlayerScript::UpdateGravity() {
    if (!Gravity || !gc->scene.starts_with("School")) return;

    isGrounded = Physics::CheckSphere(groundCheck->Position(), groundDistance, groundMask, Triggers::Ignore);
    // On an elevator the player neither falls nor lands, and `LastY` keeps the height from before
    // the ride.
    if (ElevatorScript::PlayerIsOnElv) return;
    if (!isGrounded && Position().y > kStandingHeight) {
        // Grows by 2 a second, so after one second of falling it is 2, the speed is 20 and the
        // drop is about 10.
        fallingTime += 2 * Time::Delta();
        object.Translate(-kUp * (fallingTime * kFallAcceleration * Time::Delta()));
        return;
    }

    const float height = StandingHeightOn(FloorOf(Position().y));
    if (Position().y != height) object.SetPosition(WithY(Position(), height));
    // Both limits must be passed. A fall of 1.2 seconds from the last floor drops about 14 and
    // reaches a falling time of 2.4, which costs 54 times `GravityMultiplier`.
    if (fallingTime > kHarmlessFallingTime && LastY - height > kHarmlessDrop && !gc->noclipEnabled) {
        TakeDamage(fallingTime * kDamagePerFallingTime * GravityMultiplier);
        // Nobody caught the player, so the camera gets no one to face.
        if (health <= 0) cameraScript->gameOverCharacterTarget = nullptr;
    }
    fallingTime = 0;
    // The next drop is measured from the floor last stood on.
    LastY = height;
}

void PlayerScript::SendPose() {
    // A rope jump lifts only the eye here, so its height is added for the others to see the jump.
    const Vec3 position = Position() + kUp * (jumpRope ? cameraScript->jumpHeight : 0);
    if (poseBeat.Due(position, object.Rotation())) ClientSend::PlayerMovement(position, ToEuler(object.Rotation()));
}

/// In a game of two, the head teacher's player has no use for this body, so it shows the student.
void PlayerScript::ShowOtherPlayer() {
    constexpr float kShortestStep = 0.01f;
    if (MultiplayerManager::instance->PlayerList.size() > 2) return;
    object.SetPosition(Lerp(Position(), MP_Position, PoseCatchUp()));
    object.SetRotation(Lerp(object.Rotation(), MP_Rotation, PoseCatchUp()));
    model->SetActive(true);
    if (const auto legs = model->Get<Animator>())
        legs->SetBool("w", Distance(Position(), lastPosition) > kShortestStep);
    // Taken after the move, so the next call compares one step with the next to decide whether the
    // legs walk.
    lastPosition = Position();
}

}  // namespace zt
