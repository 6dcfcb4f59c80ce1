#pragma once

#include "engine/audio/Clip.h"
#include "game/characters/NPC.h"
#include "game/session/player/AimTarget.h"

namespace zt {

class AudioSource;
class CampingScript;
class FireScript;
class NavAgent;
class PlayerScript;
class Renderer;

/// The Bully, dressed as a tree. He creeps up while nobody looks, and takes every stick the player carries.
class BullyTreeScript : public Component {
public:
    static constexpr float kDormantSeconds = 60;

    float coolDown = kDormantSeconds;
    Ref<CampingScript> cs;
    Ref<PlayerScript> player;
    Ref<NavAgent> agent;
    float agentSpeed = 0;
    Ref<Renderer> bullyRenderer;
    Ref<AudioSource> audioDevice;
    ClipRef giveSticks;
    Ref<Object> bullyStartingPosition1, bullyStartingPosition2, bullyStartingPosition3, bullyStartingPosition4;
    Ref<Object> bullyStartingPosition;
    bool lookingAt = false;
    bool revealed = false;
    float reactTime = 0.6f;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void WarpToStart();
    bool InSight() const;
    Routine Sighted();
    void Reveal();
};

/// Ravozu Rivera at the camp: now and then he blows on the fire, which burns four times as fast, until someone bumps
/// into him.
class VodiduDivuzaCampingScript : public Component {
public:
    float timeToBlowTime = 60;
    Ref<AudioSource> audioDevice;
    ClipRef blow, pah;
    Ref<Object> sprite;
    Ref<FireScript> fire;
    bool blowing = false;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Routine CountDown();
    void StopBlowing();

    bool someoneInside = false;
};

/// Duzeriru at the camp: she wanders, gathers sticks from the ground, and hands them over when clicked.
class DuzeriruCamp : public NPC {
public:
    static constexpr float kReach = 20;

    Ref<NavAgent> agent;
    Ref<AudioSource> audioDevice;
    Ref<PlayerScript> ps;
    float coolDown = 0;
    float playCool = 2;
    bool stop1 = false;
    int audVal = 0;
    std::vector<ClipRef> aud_Random;
    int sticks = 0;
    Ref<Object> stickSprite;
    bool collectingSticks = false;
    bool jumpRopeStarted = false;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void Wander();
    void GatherNearbySticks();

    AimTarget aim{*this};
    Ref<VodiduDivuzaCampingScript> ravozu;
};

}  // namespace zt
