#pragma once

#include "engine/audio/Clip.h"
#include "game/characters/NPC.h"

namespace zt {

/// Davur Avave. Every few minutes he leaves his closet to sweep some rooms or halls, and takes along whoever is in
/// the way.
class SweepScript : public NPC {
public:
    ClipRef aud_Sweep, aud_Intro, aud_Party;

    float waitTime = 0;   ///< seconds in the closet until the next outing
    bool active = false;  ///< he is on one
    int wanders = 0;      ///< the points that he has set out for in it
    WanderType wanderLocation = WanderType::Rooms;
    bool onParty = false;
    bool onCloset = false;

    Vec3 GetVelocity() const override;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    /// No exit from the closet would reach him.
    void OnDisable() override { onCloset = false; }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnPartyHaveToAttend() override;

private:
    void SetOut();
    void Wander();
    void GoHome();
    bool HasArrived() const;
    void DavurAvave() const;
    void Say(const ClipRef& line) const;

    float coolDown = 0;
    Vec3 origin{0};  ///< his place in the closet
    Vec3 MP_PreviousPosition{0};
    Vec3 MP_Velocity{0};  ///< as it looks on a machine that does not drive him
};

}  // namespace zt
