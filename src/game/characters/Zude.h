#pragma once

#include <array>
#include <string>

#include "engine/audio/Clip.h"
#include "game/characters/NPC.h"

namespace zt {

class AudioSource;
class Text;
class WorldText;

/// Mrs Zude. She stomps after the player to call a class, and counts down the minutes until it begins.
/// `ClassroomScript` deals with those who are late.
class Zude : public NPC {
public:
    // Stomping.
    float speed = 20;                   ///< during a stomp
    float waitTime = 1;                 ///< seconds between stomps
    float playerTargetWaitTime = 0.6f;  ///< the same in a hurry
    bool stop = false;
    bool inFlood = false;
    Refs<Object> wanderTargets;  ///< inside her classroom

    // The class.
    bool targetPlayer = true;  ///< she may chase the player
    bool metPlayer = false;
    float Cooldown = 0;    ///< seconds before she may call another
    bool meeting = false;  ///< she is calling it
    bool count = false;    ///< its countdown runs
    float time = 0;        ///< seconds left
    bool angry = false;
    bool playerInClassroom = false;  ///< a late player has yet to be brought in
    bool screaming = false;

    Ref<Text> timerText;
    Ref<WorldText> worldText;
    Ref<AudioSource> stompSound;
    std::array<ClipRef, 10> aud_Numbers;  ///< from zero
    ClipRef stomp, aud_there, aud_reminder, aud_Minutes, aud_map, aud_MinutesLeft, aud_TimesUp;
    ClipRef inTime, aud_dismiss, aud_Scream;

    void TargetAnotherPlayer(Vec3 position);
    /// When it is over she dismisses the class.
    void Scream();
    void Teleport(Vec3 position);
    /// "m:ss", rounded up.
    static std::string TimerText(float seconds);

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnFlatten() override;
    void OnUnflatten() override;

private:
    void Move();
    void ApplyStomp();
    void Wander();
    void WanderClass();
    void KeepToClass();
    void Look();
    void TargetPlayer();
    void Meet();
    Routine CallClass();
    void UpdateCountdown();
    void ShowCountdown() const;
    Routine MinutesLeft(int minutes);
    void RunOutOfPatience();
    Routine FinishScream();
    void CalmDown();
    bool IsSpeaking() const;
    void Say(const ClipRef& line) const;
    void Queue(const ClipRef& line) const;

    float regularSpeed = 0;
    float timeToMove = 0;
    int moveFrames = 0;  ///< physics steps left of the stomp
    float ForceRun = 0;  ///< seconds of hurry after another player
    Vec3 previous{0};    ///< where she stood at the last stomp
    bool db = false;     ///< she is after the player
    bool wandering = false;
    bool wanderingInClass = false;
    bool keepWandering = false;  ///< she does not leave the classroom
    int wanderPoints = 0;        ///< visited in it
};

}  // namespace zt
