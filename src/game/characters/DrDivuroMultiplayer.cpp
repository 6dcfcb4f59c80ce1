/*
 * Keeps the doctor in step between machines by sending state numbers and applying those received.
 * The main player's machine tells of his doings through Tell and TellLook, while other machines
 * report sightings through Observe. MP_CharacterState turns a number back into the matching method
 * calls, and TargetAnotherPlayer decides whether a reported player becomes his target.
 */
#include "game/characters/DrDivuro.h"
#include "game/multiplayer/ClientSend.h"
#include "game/session/Roles.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

/// The state that stands for the first look; the others follow it.
constexpr int kFirstLookState = -3;

}  // namespace

/// His doings are the main player's to tell; what happens to a player is told by that player's machine.
void DrDivuro::Tell(State state) const {
    const bool isPlayersNews = state == State::Striking || state == State::TargetSquished || state == State::Passed;
    if (isPlayersNews || IsMainPlayer()) ClientSend::SendCharacterState(Name(), static_cast<int>(state));
}

void DrDivuro::TellLook(Look look) {
    // toldLook is updated within the test itself, so a look goes out when it changes and not in
    // each frame.
    if (!IsMainPlayer() || std::exchange(toldLook, look) == look) return;
    ClientSend::SendCharacterState(Name(), kFirstLookState + static_cast<int>(look));
}

/// The main player's machine cannot tell whether he sees this machine's player.
void DrDivuro::Observe() const {
    if (!IsCrowdedRoom() || PlaysTovin()) return;
    const bool hunts = Angry && HasTheHammer && targetPlayer == &Player().object;
    const bool mayTest = !Angry && !IsTesting && TestCooldown <= 0;
    if ((hunts && SeesPlayer(kEyeHeight)) || (mayTest && NoticesPlayer())) ReportPlayer();
}

void DrDivuro::ReportPlayer() const {
    ClientSend::Retarget(Name(), Player().Position());
}

void DrDivuro::TargetAnotherPlayer(Object& thisOne, bool isMainPlayer) {
    // During the pause after a test or a hunt, reports are ignored.
    if (TestCooldown > 0) return;
    if (!isMainPlayer) {
        if (!targetPlayer) targetPlayer = thisOne;
        return;
    }
    if (IsIdle()) {
        TimeToThink();
        targetPlayer = thisOne;
    }
    // Once he has a target, reports about other players do not move him.
    if (!targetPlayer || targetPlayer == &thisOne) ClearTargetsAndSetTarget(thisOne.Position());
}

void DrDivuro::MP_CharacterState(int state) {
    if (state < kFirstLookState) return;
    // The numbers -3, -2 and -1 become looks 0, 1 and 2; -2, for example, is Walking.
    if (state < 0) return SetActiveSprite(static_cast<Look>(state - kFirstLookState));

    // The methods called here may use Tell themselves. For his own doings that sends nothing
    // except on the main player's machine, so the news is not echoed.
    switch (static_cast<State>(state)) {
        case State::Rushing:
            if (!IsTesting && !Angry) TimeToThink();
            return;
        case State::Testing: return ReachedPlayer();
        case State::Wandering: CloseAnswerWindow(); return Wander();
        case State::WalkedOutOn: return LoseTemper();
        case State::Armed:
            LoseTemper();
            // Must follow LoseTemper, which clears it.
            HasTheHammer = true;
            return;
        case State::Striking:
            if (IsMainPlayer()) Strike();
            return;
        case State::TargetSquished: return CalmDownSoon();
        case State::Passed:
            if (IsMainPlayer()) {
                Hush();
                Praise();
                Audio_PlayOneShot(SFX_Boink);
            }
            return Discharge();
    }
}

}  // namespace zt
