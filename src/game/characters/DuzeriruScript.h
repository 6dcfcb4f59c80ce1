#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/audio/Clip.h"
#include "game/characters/NPC.h"

namespace zt {

/// She skips through the halls, and makes whoever she catches jump her rope.
class DuzeriruScript : public NPC {
public:
    static constexpr int kMostJumps = 10;
    static constexpr float kSecondsBetweenGames = 15;

    std::array<ClipRef, kMostJumps> aud_Numbers;  ///< from one
    std::vector<ClipRef> aud_Random;
    ClipRef aud_Instrcutions, aud_Oops, aud_LetsPlay, aud_Congrats, aud_ReadyGo, aud_Sad;

    float playCool = 0;  ///< seconds before she plays again
    bool playerSeen = false;
    bool playerSpotted = false;  ///< she has called out in this chase
    /// In a crowded room: the actor who is jumping.
    std::optional<int> MP_CurrentJumpropingPlayer;

    /// She touches the player. Starts a game if both are ready for one.
    void Invite();
    /// Her rope has been cut.
    void Disappoint();
    void TargetAnotherPlayer(Vec3 position);
    void MP_StartJumpRope(int actor);
    void MP_EndJumpRope(bool CutRope);
    bool MP_JumpRopeActive() const { return MP_CurrentJumpropingPlayer.has_value(); }

    /// On the machine that drives her, which passes it on.
    void PlaySound(const ClipRef& clip) const;
    /// The same from any machine.
    void PlaySound_Other(const ClipRef& clip) const;
    void Hush() const;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnFlatten() override;

private:
    void Wander();
    void Roam();
    bool SeesPlaymate() const;
    void TargetPlayer();
    void BeginGame();
    void TurnRope();
    void SetDisappointed(bool value) const;

    float coolDown = 0;            ///< seconds before she may give up a route
    bool jumpRopeStarted = false;  ///< she has stepped back for this game
    bool stop1 = false;            ///< she next sets out without a word
};

}  // namespace zt
