#pragma once

#include "engine/audio/Clip.h"
#include "game/characters/TurningNPC.h"

namespace zt {

class AudioQueueScript;
class AudioSource;
class WindowScript;

/// A science-fair winner on wheels. It patrols the halls, and rushes at the player for a hug that carries both along.
class PrizeRobot : public TurningNPC {
public:
    float normSpeed = 8;
    float runSpeed = 40;
    bool WanderAnotherTarget = false;  ///< set from outside, it sends the robot elsewhere
    bool playerSeen = false;
    bool hugAnnounced = false;  ///< on this leg of the patrol
    bool HasShutdown = false;

    // Seconds left.
    float crazyTime = 0;
    float stabTime = 0;
    float autoBrakeCool = 0;

    Ref<AudioSource> motorAudio;
    std::vector<ClipRef> aud_Found, aud_Lost, aud_Hug, aud_Random;

    bool stabbed() const { return stabTime > 0; }
    /// What scissors do: it spins on the spot.
    void GoCrazy();
    /// What a pencil does: it stands, and sulks.
    void Stabbed();
    void SetShutDown(bool down);
    void QueueAudio(const ClipRef& clip);
    void TargetPlayer();

    static void Describe(Fields& fields);
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnPartyHaveToAttend() override { AttendParty(); }

protected:
    virtual float SightRange() const = 0;
    /// The motor's pitch at a standstill.
    virtual float IdlePitch() const = 0;
    virtual const ClipRef& StabbedLine() const = 0;
    virtual void Smash(WindowScript& window) const = 0;

    Ref<AudioSource> audioDevice;

private:
    void Wander();
    void Drive();
    void Remark(const std::vector<ClipRef>& lines);

    Ref<AudioQueueScript> audMan;
};

class FirstPrizeScript : public PrizeRobot {
private:
    float SightRange() const override { return kInfinity; }
    float IdlePitch() const override;
    const ClipRef& StabbedLine() const override { return aud_Lost.at(1); }
    void Smash(WindowScript& window) const override;
};

/// The short-sighted one.
class FifthPrizeScript : public PrizeRobot {
private:
    float SightRange() const override { return 80; }
    float IdlePitch() const override;
    const ClipRef& StabbedLine() const override { return aud_Lost.at(0); }
    void Smash(WindowScript& window) const override;
};

}  // namespace zt
