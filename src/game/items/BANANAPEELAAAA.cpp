/*
 * Drives a peel through its throw, its wait on the floor and its slide with riders. These phases
 * share Velocity, which Update copies to the rigidbody every frame, so a change made to the body
 * alone lasts no longer than that. WaitForNPC is true until the first Trip that is accepted, and
 * it decides whether the throw timer may stop the peel. The loop clip on audioDevice marks a slide
 * as begun, which lets Update tell a peel that has lost its riders from one that nobody has
 * stepped on.
 */
#include "game/items/BANANAPEELAAAA.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/core/CaptionExtensions.h"
#include "game/session/Floors.h"
#include "game/session/Roles.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/player/CameraScript.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<BANANAPEELAAAA> registration{"BANANAPEELAAAA"};

constexpr float kThrowSpeed = 25;
constexpr float kThrowSeconds = 0.8f;
constexpr float kSlideSpeed = 28;
constexpr float kSlowestSlide = 0.1f;
constexpr float kLongestSlide = 30;
constexpr float kFarthestRider = 10;
/// A rider who is back on within this time has not ended the slide.
constexpr float kGraceSeconds = 0.05f;
constexpr float kLingerSeconds = 1;

}  // namespace

void BANANAPEELAAAA::Describe(Fields& fields) {
    using Self = BANANAPEELAAAA;
    fields.Required("audioDevice", &Self::audioDevice).Required("SlippingLoop", &Self::SlippingLoop);
    fields.Required("SLIP", &Self::SLIP).Required("Splat", &Self::Splat);
    fields.Optional("StartNoVelocity", &Self::StartNoVelocity).Optional("Distance", &Self::Distance);
    fields.State("WaitForNPC", &Self::WaitForNPC);
}

void BANANAPEELAAAA::Awake() {
    GameManager = Find<GameControllerScript>();
    rb = Get<Rigidbody>();
}

void BANANAPEELAAAA::Start() {
    // The throw starts at the player's own place, so the two colliders must ignore each other
    // before the peel moves.
    GameManager->player->PassThrough(*Get<Collider>());
    if (!StartNoVelocity) StartAnim();
}

void BANANAPEELAAAA::StartAnim() {
    const Object& player = GameManager->player->object;
    object.SetPosition(player.Position() - kUp * kStandingHeight);
    Velocity = player.Forward() * kThrowSpeed * GameManager->cameraScript->GetLookBehindValue();
    // At 25 units a second for 0.8 seconds the peel flies about 20 units, unless a wall or a rider
    // ends the throw sooner.
    StartVelocityTimer = kThrowSeconds;
    PlayOneShotWC(*audioDevice, SLIP);
}

void BANANAPEELAAAA::Update() {
    rb->velocity = Velocity;
    Time::CountDown(ReturningNoneTimer);
    if (WaitForNPC && !Time::CountDown(StartVelocityTimer)) Velocity = kZero;

    // Riders whose objects are gone leave empty refs, which would keep the slide alive and be
    // dereferenced below.
    std::erase(LinkedAgents, Ref<Object>());
    if (LinkedAgents.empty()) {
        SlippingTimer = 0;
        if (audioDevice->clip && !ending.IsRunning()) ending = StartRoutine(EndSlide());
        return;
    }
    SlippingTimer += Time::Delta();
    if (SlippingTimer >= kLongestSlide || GroundDistanceTo(*LinkedAgents.front()) > kFarthestRider) Destroy(object);
}

void BANANAPEELAAAA::FixedUpdate() {
    PlayerScript& player = *GameManager->player;
    // The peel lies a standing height below the player's position, so that height is added back
    // before the floors are compared.
    if (GameManager->noclipEnabled || FloorOf(player.Position().y) != FloorOf(Position().y + kStandingHeight)) return;
    if (GroundDistanceTo(player.object) <= Distance) player.IsNearbyABanana(*this);
}

void BANANAPEELAAAA::OnCollisionEnter(const Collision& collision) {
    // OnCollisionStay leads here too, so the test for a zero Velocity keeps Splat from sounding
    // again on each step of contact.
    if (ReturnNone() || Velocity == kZero || !RunsTheSchool()) return;
    if (Contains(collision.object.Name(), "Handle") || collision.object.Name() == "WarningStripes") return;
    if (glm::dot(collision.normal, Velocity) >= 0) return;  // it is leaving a wall that it lay against
    Velocity = kZero;
    PlayOneShotWC(*audioDevice, Splat);
    // Its riders are still on top of it, and would trip it into the same wall on every step.
    if (!WaitForNPC) ReturningNoneTimer = kInfinity;
}

Vec3 BANANAPEELAAAA::GetVelocity() const {
    return Velocity == kZero || ReturnNone() ? kZero : rb->velocity;
}

bool BANANAPEELAAAA::IsSliding() const {
    return Length(GetVelocity()) >= kSlowestSlide;
}

void BANANAPEELAAAA::Trip(Object& rider, Vec3 direction) {
    if (ReturnNone()) return;
    Link(rider);
    // A peel that is already sliding takes the extra rider and keeps its course.
    if (!WaitForNPC && Velocity != kZero) return;
    const Vec3 heading = Normalized(WithY(direction, 0));
    WaitForNPC = false;
    // A direction of (3, 5, 4) flattens to (0.6, 0, 0.8) and gives (16.8, 0, 22.4). The body is
    // set as well, so that GetVelocity is right before the next Update.
    rb->velocity = Velocity = WithY(heading == kZero ? rider.Forward() : heading, 0) * kSlideSpeed;
}

void BANANAPEELAAAA::Link(Object& rider) {
    if (std::ranges::count(LinkedAgents, Ref<Object>(rider)) == 0) LinkedAgents.emplace_back(rider);
    ending.Stop();
    if (!audioDevice->clip) audioDevice->PlayClip(SlippingLoop);
}

void BANANAPEELAAAA::Unlink(Object& rider) {
    std::erase(LinkedAgents, Ref<Object>(rider));
}

float BANANAPEELAAAA::GroundDistanceTo(const Object& other) const {
    return Length(WithY(other.Position() - Position(), 0));
}

Routine BANANAPEELAAAA::EndSlide() {
    // Link stops this routine, so a rider who returns during this wait finds the loop still
    // playing.
    co_await Seconds(kGraceSeconds);
    audioDevice->clip = {};
    PlayOneShotWC(*audioDevice, SLIP);
    co_await Seconds(kLingerSeconds);
    Destroy(object);
}

}  // namespace zt
