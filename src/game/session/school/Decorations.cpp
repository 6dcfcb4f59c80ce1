/*
 * Moves three kinds of scenery: a roundabout that carries a player, and two bodies that drift by
 * setting their own velocity. Each drifter keeps a level direction and a countdown; one turns when
 * the countdown ends, the other only if it is also touching something.
 */
#include "game/session/school/Decorations.h"

#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "game/session/player/Contacts.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<Spin> spin{"Spin"};
const Registration<Balloon> balloon{"Balloon"};
const Registration<BalloonCollision> balloonCollision{"BalloonCollision"};

constexpr float kRideSeconds = 10;
constexpr Vec3 kDropPoint{-65, 4, -61.14f};

Vec3 AnyLevelDirection() {
    return Normalized({Random::Float(-1, 1), 0, Random::Float(-1, 1)});
}

}  // namespace

void Spin::Describe(Fields& fields) {
    fields.Optional("speed", &Spin::speed)
        .Optional("TeleportPlayer", &Spin::TeleportPlayer)
        .Optional("seat", &Spin::seat);
}

void Spin::Update() {
    // Written every frame, so the rider cannot walk off before the ride ends.
    if (playe) playe->SetPosition(seat->Position());
    object.Rotate({0, speed * Time::Delta(), 0});
}

void Spin::OnTriggerEnter(Collider& other) {
    // Entries during a ride are ignored, so only one end of a ride is ever pending.
    if (!IsPlayer(other) || other.IsTrigger() || !TeleportPlayer || playe) return;
    playe = other.Get<PlayerScript>();
    // The rider is cleared as he is dropped, or the next Update would pull him back to the seat.
    Invoke(kRideSeconds, [this] { std::exchange(playe, nullptr)->SetPosition(kDropPoint); });
}

void Balloon::Describe(Fields& fields) {
    fields.Optional("speed", &Balloon::speed);
}

void Balloon::Update() {
    directionTime -= Time::Delta();
    if (directionTime <= 0) ChangeDirection();
    // A speed of 10 gives a sixth of a unit a second.
    Get<Rigidbody>()->velocity = direction * (speed / 60);
}

void Balloon::ChangeDirection() {
    direction = AnyLevelDirection();
    directionTime = 10;
}

void BalloonCollision::Describe(Fields& fields) {
    fields.Required("Player", &BalloonCollision::Player).Optional("speed", &BalloonCollision::speed);
}

void BalloonCollision::Start() {
    ChangeDirection();
    for (const Ref<Collider>& body : Player->object.GetAll<Collider>())
        Physics::IgnoreCollision(*Get<Collider>(), *body);
}

void BalloonCollision::Update() {
    directionTime -= Time::Delta();
    Get<Rigidbody>()->velocity = direction * speed;
}

void BalloonCollision::OnCollisionStay(const Collision& collision) {
    // The 0.4 seconds between turns keep a lasting contact from changing the direction at every
    // step.
    if (collision.object.tag != "Floor" && directionTime <= 0) ChangeDirection();
}

void BalloonCollision::ChangeDirection() {
    direction = AnyLevelDirection();
    directionTime = 0.4f;
}

}  // namespace zt
