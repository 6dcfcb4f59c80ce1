/*
 * Pushes its body towards the player in each physics step, with the same force at any distance.
 */
#include "game/modes/FT_SpoopBalloon.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Registry.h"

namespace zt {
namespace {

const Registration<FT_SpoopBalloon> registration{"FT_SpoopBalloon"};

constexpr float kArrived = 0.00001f;

}  // namespace

void FT_SpoopBalloon::Describe(Fields& fields) {
    fields.Required("rb", &FT_SpoopBalloon::rb).Required("player", &FT_SpoopBalloon::player);
    fields.Optional("speed", &FT_SpoopBalloon::speed);
}

void FT_SpoopBalloon::FixedUpdate() {
    const Vec3 toPlayer = player->Position() - Position();
    // A vector of no length cannot be normalized, so at the player's own position no force is
    // added.
    if (glm::length(toPlayer) > kArrived) rb->AddForce(glm::normalize(toPlayer) * speed);
}

}  // namespace zt
