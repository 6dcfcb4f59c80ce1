#pragma once

#include <array>

#include "engine/audio/Clip.h"
#include "game/characters/TurningNPC.h"

namespace zt {

class Animator;
class AudioQueueScript;
class AudioSource;
class ClinicHammerTrigger;

/// The doctor makes his rounds, and tests the reflexes of any player whom he faces. One who walks out on the test is
/// hunted with the hammer from the clinic. Its body is split by concern over the files DrDivuro*.cpp.
class DrDivuro : public TurningNPC {
public:
    /// The entries of `Sprites`.
    enum class Look { Standing, Walking, Figure };

    /// What the machines of a multiplayer game tell each other of him. The three numbers below 0 are the looks.
    enum class State {
        Rushing,
        Testing,
        Wandering,
        WalkedOutOn,
        Armed,
        Striking,
        TargetSquished,
        Passed = 8,
    };

    std::array<Ref<Object>, 3> Sprites;
    Ref<Animator> BaseAnim;
    Ref<Object> Hands;
    Ref<ClinicHammerTrigger> HammerManager;  ///< the hammer's stand

    Ref<AudioQueueScript> MainAudioMan;
    std::vector<ClipRef> IdleSounds, PlayerFailsTest, PlayerRight, PlayerRight2, AngryAtPlayer;
    ClipRef SeenPlayer_Start, SeenPlayer_Loop, SeenPlayer_End;
    ClipRef PlayerStartTest, PlayerTooSlow1, PlayerTooSlow2, PlayerWrong1, PlayerWrong2, PlayerRetryPrompt;
    ClipRef PlayerQuicklyRight, PlayerLeaves, CalmAtPlayer, SFX_Boink, SFX_Hammer;

    bool HasSlowRotation = true;  ///< he is on his rounds
    bool ChasingPlayer = false;
    Ref<Object> targetPlayer;  ///< in multiplayer, perhaps another player's figure

    // The test.
    bool IsTesting = false;
    bool AnswerIsRight = false;  ///< which side is the one to press
    int PlayerAttempts = 0;      ///< failed so far
    float TestingDelay = 0;      ///< seconds until he next says "now"
    float TestingGO = 0;         ///< seconds left to answer
    float TestCooldown = 0;      ///< seconds until he tests again

    // The hammer.
    bool Angry = false;
    bool WantsTheHammer = false;    ///< he is fetching it
    bool HasTheHammer = false;      ///< he is hunting with it
    bool ReturningHammer = false;   ///< he is taking it back to the stand
    bool ChasingTheHammer = false;  ///< the player has taken it
    float HammeringDelay = 0;       ///< seconds left of a beating
    Vec3 LastSeen{0};

    // DrDivuro.cpp

    static void Describe(Fields& fields);
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void Hear(Vec3 noise);
    bool Anim_GetBool(const std::string& name) const;

    // DrDivuroReflexes.cpp

    void Answer(bool Right);

    // DrDivuroHammer.cpp

    void CarryHammer();
    void PutBackHammer();
    /// At a player in his clinic, with the hammer already in his hand.
    void GetInstantAngry();
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    // DrDivuroMultiplayer.cpp

    void MP_CharacterState(int state);
    /// Some machine has reported that he sees its player.
    void TargetAnotherPlayer(Object& thisOne, bool isMainPlayer);

private:
    static constexpr float kWalkingSpeed = 10;
    static constexpr float kRunningSpeed = 30;
    /// How near he comes to a patient, or to his dropped hammer.
    static constexpr float kArmsReach = 7;

    bool IsIdle() const { return !ChasingPlayer && !IsTesting && !Angry; }
    bool NoticesPlayer() const;
    int GetAngle() const;
    void Wander();
    void LookAround();
    void StartRunning();
    void Rush();
    void TargetPlayer();
    void Hush();
    void SetActiveSprite(Look look);
    void Audio_Queue(const ClipRef& clip);
    void Audio_PlayOneShot(const ClipRef& clip);
    void Anim_SetBool(const std::string& name, bool value);
    void Anim_SetTrigger(const std::string& name);
    void Anim_Rest(const std::string& trigger);

    Ref<Object> Patient() const;
    void TimeToThink();
    void ReachedPlayer();
    void UpdateTestClock();
    void OpenAnswerWindow();
    void CloseAnswerWindow();
    void Retry(const ClipRef& reason, const ClipRef& otherReason);
    void Praise();
    void Discharge();
    void WatchPatient();

    void LoseTemper();
    void IStepAway();
    void GETTHEHAMMER();
    void Rampage();
    void Strike();
    void SquishCharacter(const Collider& other);
    void SquishPlayer();
    void CalmDownSoon();
    void DropGrudge();
    void HappyDelay();
    void HappyDelay2();
    bool SeesDroppedHammer() const;
    void ChaseAndGetBackTHEHAMMER();
    void FetchDroppedHammer();
    void RecoverHammer();

    void Tell(State state) const;
    void TellLook(Look look);
    void Observe() const;
    void ReportPlayer() const;

    Ref<AudioSource> audioDevice;
    bool awaitsRunningSound = false;  ///< it follows his greeting
    int HammerAudio = 0;              ///< physics steps since the last blow
    Look toldLook = Look::Standing;
};

/// Lets the doctor hear a noise, if he is hunting.
void AlertDoctor(const GameControllerScript& gc, Vec3 noise);

}  // namespace zt
