#pragma once

#include "engine/audio/AudioSource.h"

namespace zt {

class PlayerScript;
class Rigidbody;

/// A hook that flies straight ahead, sticks in what it hits, and reels the player in ever faster.
class GrapplingHook : public Component {
public:
    float GrapplingSpeed = 1;  ///< of its flight
    /// The names of what it flies through.
    std::vector<std::string> ExcludedObjects;
    Ref<Object> Crack;    ///< shown where it sticks
    Ref<Object> Cube;     ///< the rope's anchor
    Ref<Object> Stretch;  ///< the rope: a bar of length 1 along z
    Ref<AudioSource> audioDevice, grapplingLoop;
    ClipRef aud_Start, aud_Attach, aud_Break;

    bool AttachedNowGrapple = false;
    float Speed = 0;  ///< of its pull

    /// Launches a hook that has just been made.
    void StartGrappling(PlayerScript& thrower);
    /// Its pull on a body at that place.
    Vec3 GetFrom(Vec3 position) const { return Normalized(Position() - position) * Speed; }

    static void Describe(Fields& fields);
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void Fly();
    void Pull();
    bool HasLeftPlayersFloor() const;
    void OnAttached();
    void Break();
    void Disable();

    Ref<PlayerScript> player;
    Ref<Rigidbody> rb;
    bool FindingToAttach = false;
    Vec3 WhereToVelocity{0};
    float Grappling_1_Time = 0;  ///< seconds of flight
    float InitialDistance = 0;   ///< from the player, when it stuck
};

}  // namespace zt
