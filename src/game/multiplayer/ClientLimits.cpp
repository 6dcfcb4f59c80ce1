/*
 * Cuts off games and connections that outstay their limits: an idle or hour-long game, a join that
 * is not answered, and a player whose application is paused too often. The step methods compare
 * game time or waited time with the limits above and end in a disconnect. Where the player should
 * read a particular reason, customerrormessage is set before that call. Flags keep a warning from
 * being shown again on later steps.
 */
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "game/core/EventMessage.h"
#include "game/core/InputManager.h"
#include "game/multiplayer/Client.h"
#include "game/session/controller/GameControllerScript.h"

namespace zt {
namespace {

// Seconds of a game.
constexpr float kKeepAliveFrom = 5;
constexpr float kKeepAliveTo = 6;
constexpr float kIdleWarning = 180;
constexpr float kIdleLimit = 300;
constexpr float kDurationWarning = 3300;
constexpr float kDurationLimit = 3600;
/// Fewer than this many notebooks by the idle limit end the game.
constexpr int kActiveNotebooks = 2;

constexpr float kTabbingSeconds = 5;
constexpr int kTabbingWarning = 2;
constexpr int kTabbingLimit = 3;

/// The others see the master's warnings in this colour.
constexpr Color kFollowerTint{1, 0.92156863f, 0.015686275f, 1};

}  // namespace

void Client::StepTimeLimits() {
    if (!gc) return;
    const float time = gc->time;
    // The start of a game sets a longer keep-alive for loading; each step within this second of
    // game time puts the default back.
    if (time >= kKeepAliveFrom && time <= kKeepAliveTo) service.SetKeepAlive(wire::kDefaultKeepAliveMs / 1000.0f);
    if (gc->notebooks < kActiveNotebooks) {
        // The flag flips only once the time is reached, because && skips the exchange before that.
        // A warning at 180 seconds is given the remaining 120.
        if (time >= kIdleWarning && !std::exchange(_AFKWarning, true)) {
            _eventMessage = Warn("Game will close soon if the player hasn't collected 2 notebooks.", kIdleLimit - time);
        }
        if (time >= kIdleLimit) return EndGame("Due to inactivity, you were disconnected.");
    } else if (!_TimeoutWarning) {
        // The second notebook takes the idle warning away. This must not run once the duration
        // warning is up, since both share _eventMessage and the new one would be closed.
        CloseWarning();
    }
    if (time >= kDurationWarning && !std::exchange(_TimeoutWarning, true)) {
        _eventMessage = Warn("Due to the duration of this game, it will close down soon.", kDurationLimit - time);
    }
    if (time >= kDurationLimit) EndGame("Game has been closed after 1 hour of playing.");
}

void Client::StepJoinLimit() {
    if (Started || !service.InRoom()) awaitingGame = false;
    // Leaving cancels a join, and until the room answers no other can begin.
    const RoomClientState state = service.State();
    if (state != RoomClientState::Joining && state != RoomClientState::Leaving && !awaitingGame) {
        joinWaited = 0;
        return;
    }
    // Unscaled time keeps a paused or slowed game from stretching the wait.
    joinWaited += Time::UnscaledDelta();
    if (joinWaited < kJoinLimit) return;
    Log::Warning(awaitingGame ? "[Multiplayer] The running game's state did not come in time."
                              : "[Multiplayer] The room did not answer in time.");
    joinWaited = 0;
    awaitingGame = false;
    service.Disconnect(DisconnectCause::ClientTimeout);
}

Ref<EventMessage> Client::Warn(const std::string& text, float seconds) {
    const auto close = [](EventMessage& message) { message.Disappear(); };
    if (service.IsMaster()) return InputManager::DisplayEvent(text, seconds, close);
    return InputManager::DisplayEvent(text, kFollowerTint, seconds, close);
}

void Client::CloseWarning() {
    if (_eventMessage && !_eventMessage->IsDestroying()) _eventMessage->Disappear();
}

void Client::OnApplicationPause(bool paused) {
    if (paused) {
        ++TabbedOutTimes;
        if (TabbedOutTimes == kTabbingWarning) {
            InputManager::DisplayException(
                Error("You're tabbing out frequently. You will be disconnected if you tab out again!"),
                kTabbingSeconds);
        }
    }
    // The third pause disconnects within the same call, and the count starts again from 0.
    if (TabbedOutTimes < kTabbingLimit) return;
    TabbedOutTimes = 0;
    customerrormessage = "You tabbed out the game too many times, so we disconnected you.";
    service.Disconnect(DisconnectCause::ClientLogic);
}

}  // namespace zt
