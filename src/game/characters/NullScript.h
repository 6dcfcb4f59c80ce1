#pragma once

#include "engine/audio/Clip.h"
#include "engine/base/Color.h"
#include "game/characters/NPC.h"

namespace zt {

class AudioQueueScript;
class AudioSource;
class MeshRenderer;
class Sprite;
class TovinInidcatorScript;

/// NULL, who takes the head teacher's place in his own mode. He chases in bursts like the head teacher until the third
/// exit, then runs to the last one, talks, and is fought with thrown things until he breaks or catches the player.
class NullScript : public NPC {
public:
    static constexpr float kNormalCutoff = 0.5f;

    static inline bool EasyMode = false;
    static inline int Attempts = 0;  ///< NULL starts since the application started

    Ref<Object> player;
    Ref<AudioSource> audioDevice;
    Ref<Sprite> shader;  ///< his picture, whose colour and cut-off flash
    Ref<TovinInidcatorScript> TovinInidcator;
    Ref<AudioQueueScript> Audio;
    ClipRef GameOver, Null_Hit, Null_Regret, Null_Start, Null_Loop, Null_CheatingHaha;
    std::vector<ClipRef> Null_Phrases;  ///< 0 a door, 1 empty pockets, then general ones

    // Moving, as the head teacher does.
    float speed = 70;
    float timeToMove = 0;
    int moveFrames = 0;
    float tovinAnger = 0;
    float tovinTempAnger = 0;
    float tovinWait = 3;
    float tovinSpeedScale = 1;
    float angerMultiplier = 1;
    float coolDown = 0;
    float currentPriority = 0;
    bool antiHearing = false;
    float antiHearingTime = 0;
    bool wandering = false;
    bool IsHearing = false;
    bool inFlood = false;
    bool rumble = false;

    // The boss.
    int NullRunFrom = 0;  ///< 0 chasing, 1 off to the last exit, 2 heading into it, 4 talking there
    Vec3 NULLRunTo{10, 0, 170};
    bool HasBossStarted = false;
    bool targetPlayer = true;
    float TempDuration = 0;
    bool IsMonologuing = false;
    bool IsHit = false;
    float HasHitTime = 0;
    bool IsKilling = false;
    bool PreV3_0_3Changes = false;

    // Phrases.
    std::vector<bool> HasAudioPlayed = std::vector<bool>(7);
    float TimeToSpeak = 10;
    float GameTimer = 0;
    float TimeSinceLastLook = 0;

    Refs<MeshRenderer> Renderers;

    void GetAngry(float value);
    void Hear(Vec3 noise, float priority);
    void ActivateAntiHearing(float seconds);
    void TargetPlayer();
    void OnLastExit();
    void GetToExit(Vec3 exit);
    void ReachedExit();
    void Hit();
    /// The colour and cut-off of his picture; the lower the cut-off, the more of him shows.
    void SetLook(Color color, float cutoff) const;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void UpdateChase();
    void UpdateBoss();
    void Move();
    bool HasArrived() const;
    void Wander();
    void GenericPhrase();
    void DoorPhrase(float chance);
    void NothingPhrase();
    void PlaySoundCheck(int phrase);
    bool DoesntHaveAnyItem() const;
    bool IsSilent() const;
    void ScheduleCaptions() const;
    void BendMeshRenderers(float intensity) const;
    void Kill();
    void TakeProjectile(Object& thrown);
    Routine AHHH();
    Routine HadHit();
    Routine KillSequence();
    Routine ClassicFade();
    Routine WallRenderers(float rate);
    Routine WallRenderers_Optimized();

    Vec3 previous{0};
};

}  // namespace zt
