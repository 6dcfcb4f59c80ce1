#pragma once

#include "engine/scene/Component.h"

/// Things that keep moving. What turns to the camera needs no component: see `Sprite::facing`.
namespace zt {

class PlayerScript;

/// A roundabout, which gives a player who steps on it a ride.
class Spin : public Component {
public:
    float speed = 10;  ///< degrees a second
    bool TeleportPlayer = true;
    Ref<Object> seat;

    static void Describe(Fields& fields);
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<PlayerScript> playe;  ///< the rider
};

/// Drifts, and turns every ten seconds.
class Balloon : public Component {
public:
    /// Multiplied by the time of a frame, at sixty a second.
    float speed = 10;

    static void Describe(Fields& fields);
    void Update() override;

    void ChangeDirection();

private:
    float directionTime = 0;
    Vec3 direction{0};
};

/// Drifts, and turns at whatever it bumps into.
class BalloonCollision : public Component {
public:
    Ref<PlayerScript> Player;
    float speed = 10;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;
    void OnCollisionStay(const Collision& collision) override;

    void ChangeDirection();

private:
    float directionTime = 0;
    Vec3 direction{0};
};

}  // namespace zt
