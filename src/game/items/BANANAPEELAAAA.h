#pragma once

#include "engine/audio/AudioSource.h"

namespace zt {

class GameControllerScript;
class Rigidbody;

/// A banana peel. It is thrown, lies in wait, and then shoots off with whoever steps on it until it meets a wall.
class BANANAPEELAAAA : public Component {
public:
    bool StartNoVelocity = false;  ///< it starts lying still
    float Distance = 3;            ///< how near the player must come to slip
    Ref<AudioSource> audioDevice;
    ClipRef SlippingLoop, SLIP, Splat;

    Vec3 Velocity{0};           ///< that it is driven with
    Refs<Object> LinkedAgents;  ///< who slides on it; it must stay near the first
    bool WaitForNPC = true;     ///< nobody has stepped on it yet

    /// Just after the throw, and once it has crashed with its riders, it trips nobody.
    bool ReturnNone() const { return ReturningNoneTimer > 0; }
    /// What its riders move with.
    Vec3 GetVelocity() const;
    bool IsSliding() const;
    /// Takes a rider on, and sets off in his direction if it lies still; with none, the way that he faces.
    void Trip(Object& rider, Vec3 direction);
    void Unlink(Object& rider);

    static void Describe(Fields& fields);
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override { OnCollisionEnter(collision); }

private:
    void StartAnim();
    void Link(Object& rider);
    float GroundDistanceTo(const Object& other) const;
    Routine EndSlide();

    Ref<GameControllerScript> GameManager;
    Ref<Rigidbody> rb;
    float StartVelocityTimer = 0;  ///< seconds left of the throw
    float ReturningNoneTimer = 0.3f;
    float SlippingTimer = 0;  ///< seconds of this slide so far
    RoutineHandle ending;
};

}  // namespace zt
