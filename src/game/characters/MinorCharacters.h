#pragma once

#include "engine/audio/Clip.h"
#include "game/characters/NPC.h"

namespace zt {

/// A character that sets out for somewhere else whenever it has come to a stand.
class Stroller : public NPC {
public:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

protected:
    void Wander();

    float coolDown = 0;  ///< seconds before it may give up a route
};

/// A golden figure of the head teacher. Its touch may give the player away, or throw the player at his feet.
class GoldenTovinScript : public Stroller {
public:
    ClipRef aud_Teleport;

    static void Describe(Fields& fields);
    void OnTriggerEnter(Collider& other) override;
    void OnPartyHaveToAttend() override;

private:
    void ThrowPlayerBefore(const Object& tovin) const;
};

/// Chases the player on sight, for trying out a scene.
class AgentTest : public Stroller {
public:
    bool db = false;  ///< it sees the player

    static void Describe(Fields& fields);
    void FixedUpdate() override;
};

/// Goes nowhere unless he is pushed.
class Guy : public NPC {};

}  // namespace zt
