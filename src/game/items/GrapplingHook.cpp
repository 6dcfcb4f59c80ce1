/*
 * Flies a hook from the player, fixes it where it hits and lets its pull grow until the player
 * arrives or the rope breaks. StartGrappling must run first, since the other methods use the
 * player and body that it stores. FindingToAttach and AttachedNowGrapple select the phase, and
 * FixedUpdate runs Fly or Pull by them. Both ways of ending go through Disable, which takes the
 * hook off the player and destroys it.
 */
#include "game/items/GrapplingHook.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/core/CaptionExtensions.h"
#include "game/session/Floors.h"
#include "game/session/player/CameraScript.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<GrapplingHook> registration{"GrapplingHook"};

constexpr float kLaunchDistance = 2;
constexpr float kFlatLaunchHeight = 1.5f;
constexpr float kLongestFlight = 15;
constexpr float kGreatestRise = 10;
constexpr float kFirstPull = 20;
constexpr float kPullGrowth = 15;
constexpr float kPullPerPitch = 100;
constexpr float kArrivalDistance = 5;
constexpr float kBreakingPressure = 100;
constexpr float kRopeThickness = 0.1f;

}  // namespace

void GrapplingHook::Describe(Fields& fields) {
    using Self = GrapplingHook;
    fields.Optional("GrapplingSpeed", &Self::GrapplingSpeed).Optional("ExcludedObjects", &Self::ExcludedObjects);
    fields.Required("Crack", &Self::Crack).Required("Cube", &Self::Cube).Required("Stretch", &Self::Stretch);
    fields.Required("audioDevice", &Self::audioDevice).Required("grapplingLoop", &Self::grapplingLoop);
    fields.Required("aud_Start", &Self::aud_Start).Required("aud_Attach", &Self::aud_Attach);
    fields.Required("aud_Break", &Self::aud_Break).State("AttachedNowGrapple", &Self::AttachedNowGrapple);
}

void GrapplingHook::StartGrappling(PlayerScript& thrower) {
    player = thrower;
    rb = Get<Rigidbody>();
    FindingToAttach = true;
    WhereToVelocity = thrower.object.Forward();

    Vec3 start = thrower.Position() + WhereToVelocity * kLaunchDistance;
    // A flattened player's own height is no guide, so the hook starts 1.5 units above the ground
    // of that floor.
    if (thrower.FlatDuration > 0) start.y = GroundOf(FloorOf(start.y)) + kFlatLaunchHeight;
    object.SetPosition(start);
    object.SetRotation(FromYaw(YawOf(WhereToVelocity)));
    object.SetName("Grappling Hook");
    object.SetActive(true);

    thrower.PassThrough(*Get<Collider>());
    thrower.cameraScript->DenyRotationYMovement = true;
    PlayOneShotWC(*audioDevice, aud_Start);
}

void GrapplingHook::FixedUpdate() {
    if (FindingToAttach) Fly();
    // Fly may break the hook in this same step; Disable clears both flags, so Pull is then
    // skipped.
    if (AttachedNowGrapple) Pull();
}

void GrapplingHook::LateUpdate() {
    const Vec3 rope = WithY(Position() - player->Position(), 0);
    const float length = Length(rope);
    Cube->SetRotation(FromYaw(YawOf(rope)));
    Stretch->SetLocalScale({kRopeThickness, kRopeThickness, length});
    // The bar is centred on its origin, so it is moved back by half. A rope of 8 has its centre at
    // -4 and reaches from the hook at 0 to the player at -8.
    Stretch->SetLocalPosition({0, 0, -length / 2});
}

void GrapplingHook::OnCollisionEnter(const Collision& collision) {
    if (!FindingToAttach) return;
    const Object& hit = collision.object;
    if (hit.tag == "Player" || hit.tag == "NPC" || std::ranges::count(ExcludedObjects, hit.Name()) > 0) {
        // The pair is ignored from now on, so the hook passes through instead of being held up by
        // the same body.
        Physics::IgnoreCollision(*Get<Collider>(), collision.collider);
    } else {
        OnAttached();
    }
}

void GrapplingHook::Fly() {
    rb->velocity = WhereToVelocity * GrapplingSpeed;
    Grappling_1_Time += Time::Delta();
    if (Grappling_1_Time >= kLongestFlight || HasLeftPlayersFloor()) Break();
}

void GrapplingHook::Pull() {
    Speed += kPullGrowth * Time::Delta();
    // Two seconds of pulling raise Speed from 20 to 50, and the pitch from 1 to 1.3.
    grapplingLoop->pitch = 1 + (Speed - kFirstPull) / kPullPerPitch;
    const float distance = Distance(Position(), player->Position());
    if (distance <= kArrivalDistance) return Disable();
    // Ground gained offsets the growing pull. A player held at the first distance breaks the rope
    // after about 5.3 seconds, when Speed passes 100, but one drawn 20 units closer can take a
    // Speed of 120.
    const float pressure = distance - InitialDistance + Speed;
    if (pressure > kBreakingPressure || HasLeftPlayersFloor()) Break();
}

bool GrapplingHook::HasLeftPlayersFloor() const {
    return std::abs(Position().y - player->Position().y) > kGreatestRise;
}

void GrapplingHook::OnAttached() {
    FindingToAttach = false;
    AttachedNowGrapple = true;
    // A kinematic body is not moved by forces or collisions, so the hook stays where it struck.
    rb->isKinematic = true;
    Crack->SetActive(true);
    PlayOneShotWC(*audioDevice, aud_Attach);
    grapplingLoop->Play();

    Speed = kFirstPull;
    InitialDistance = Distance(Position(), player->Position());
    player->cameraScript->DenyRotationYMovement = false;
    player->GrappleLocation.emplace_back(*this);
}

void GrapplingHook::Break() {
    // Takes no audio source from the hook, because Disable destroys its object.
    PlayPassingSound("Break!", aud_Break);
    Disable();
}

void GrapplingHook::Disable() {
    FindingToAttach = AttachedNowGrapple = false;
    std::erase(player->GrappleLocation, Ref<GrapplingHook>(*this));
    // Needed for a hook that ends in flight, where OnAttached has not released the camera.
    player->cameraScript->DenyRotationYMovement = false;
    Destroy(object);
}

}  // namespace zt
