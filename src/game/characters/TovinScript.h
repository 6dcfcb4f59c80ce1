#pragma once

#include "engine/audio/Clip.h"
#include "game/characters/NPC.h"

namespace zt {

class Animator;
class AudioSource;
class Slider;
class Text;
class TovinInidcatorScript;

/// The head teacher. He moves in bursts, one for each slap of his ruler, and hunts by sight and by sound.
/// The angrier he is, the sooner the next slap comes.
class TovinScript : public NPC {
public:
    // Moving.
    float speed = 70;    ///< during a burst
    float baseTime = 3;  ///< seconds before the first slap
    float timeToMove = 0;
    int moveFrames = 0;        ///< physics steps left of the burst
    Vec3 PreviousVelocity{0};  ///< at the end of the last burst
    bool inFlood = false;

    // Anger.
    float tovinAnger = 0;
    float tovinTempAnger = 0;  ///< seconds taken off the wait; it wears off
    float tovinWait = 3;       ///< seconds between slaps
    float tovinSpeedScale = 1;
    float angerMultiplier = 1;
    float tempAngerMultiplier = 1;

    // An endless run adds `angerRate` every `angerFrequency` seconds, and the rate itself grows.
    bool endless = false;
    float angerRate = 0;
    float angerRateRate = 0;
    float angerFrequency = 1;
    float timeToAnger = 0;

    // Hunting.
    bool db = false;  ///< he saw the player in the last physics step
    bool wandering = false;
    float currentPriority = 0;  ///< of the faintest noise that he still follows
    float tovinPriority = 0;    ///< what that returns to after an apple
    bool antiHearing = false;
    float antiHearingTime = 0;

    // The ruler.
    bool rulerBroken = false;
    bool breakingRuler = false;      ///< the next slap is the one that snaps it
    bool stopTimer = false;          ///< mends it early
    bool IsAnimRulerBroken = false;  ///< the last slap was a broken one, so he cannot catch anyone
    bool rumble = false;

    // Figures and sounds.
    Ref<Object> sprite;  ///< he slaps only while it is shown
    Ref<Object> HAS_NormalTovin, HAS_CountdownTovin;
    Ref<Object> tovin, spoopyText;  ///< the jumpscare
    Ref<Animator> tovinAnimator;
    Ref<TovinInidcatorScript> TovinInidcator;
    Ref<AudioSource> tovinAudio;
    ClipRef slap, ruleBroke;

    // For the player who plays him.
    Ref<Object> cameraLocation;  ///< the point ahead of him that he is steered by
    Ref<Slider> tovinSlider;
    Ref<Text> tovinSliderText;
    bool slapping = false;

    /// `MPSendEvent` is false for a change that came from another player.
    void GetAngry(float value, bool MPSendEvent);
    void GetTempAngry(float value, bool MPSendEvent);
    /// He ignores a noise of lower priority than the one he is following.
    void Hear(Vec3 noise, float priority);
    void Wander();
    void TargetPlayer();
    void TargetAnotherPlayer(Vec3 position);
    void FleeFromPlayer();
    void ResetTime();
    void ActivateAntiHearing(float seconds);
    void BreakRuler(float seconds);
    /// Ends a single-player run from wherever he is.
    void SpoopyJumpscare();

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void UpdateMoveTimer();
    void UpdateSlider() const;
    void UpdateAnger();
    void Move();
    bool HasArrived() const;
    void WaitFor(float seconds);
    void SwingRuler();
    void Rumble() const;
    void SetOut(bool aimless);
    Routine Pounce();

    float coolDown = 0;  ///< seconds before he may give up a new route
    Vec3 previous{0};    ///< where he stood at the last slap
};

/// How near the player he must be to notice doors and the like.
inline constexpr float kTovinEarshot = 200;
/// The priority of a door or a locker.
inline constexpr float kFaintNoise = 1;

/// Lets him hear a noise if he is about, and no farther than `range` from the player. Tells whether he is. In NULL's
/// run it is NULL who hears it, from anywhere.
bool AlertTovin(const GameControllerScript& gc, Vec3 noise, float priority, float range = kInfinity);

}  // namespace zt
