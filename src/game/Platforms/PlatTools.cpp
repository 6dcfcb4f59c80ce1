/*
 * Builds the shared player on first request and reads a pad's triggers as buttons. The player is
 * verified with the text from GetToken, which is filled once and then stays the same. Trigger
 * edges are found by polling: one static latch per trigger, shared by all callers and player
 * indices, remembers what earlier calls saw.
 */
#include "game/Platforms/PlatTools.h"

#include <random>
#include <utility>

#include "engine/scene/Time.h"
#include "game/Platforms/Controller.h"

namespace zt::PlatTools {
namespace {

constexpr size_t kTokenLength = 21;
constexpr std::string_view kTokenCharacters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr float kUpWindowSeconds = 0.2f;

struct TriggerLatch {
    bool down = false;
    bool up = false;
    float releasedSeconds = 0;
};

TriggerLatch& LatchOf(ControllerTriggers trigger) {
    static std::array<TriggerLatch, EnumNames(ControllerTriggers{}).size()> latches;
    return latches.at(static_cast<size_t>(trigger));
}

bool IsAt(ControllerTriggers trigger, float value, int playerIndex) {
    // The comparison is exact, so a trigger at 0.5 counts as neither pulled nor released.
    return trigger != ControllerTriggers::None && GamePadController::IsAnyGamepadConnected() &&
           GamePadController{playerIndex}.Value(trigger) == value;
}

}  // namespace

PlatPlayer& GetPlatformPlayer() {
    static PlatPlayer platformPlayer = [] {
        PlatPlayer player;
        player.VerifyToken(GetToken());
        return player;
    }();
    return platformPlayer;
}

const std::string& GetToken() {
    // Not from the game's generator, whose sequence must not depend on who asks first.
    std::random_device chance;
    // Once the token has its full length the loop is skipped, so later calls return the same text.
    while (PlatPlayer::token.size() < kTokenLength) {
        PlatPlayer::token += kTokenCharacters[chance() % kTokenCharacters.size()];
    }
    return PlatPlayer::token;
}

bool GetTrigger(ControllerTriggers trigger, int playerIndex) {
    return IsAt(trigger, 1, playerIndex);
}

bool GetTriggerIndexZero(ControllerTriggers trigger) {
    return IsAt(trigger, 0, 0);
}

bool GetTriggerDown(ControllerTriggers trigger) {
    // The exchange runs only at full pull: the first call finds false, stores true and answers
    // true, and the next finds true and falls through. The latch is cleared only by a call that
    // gets past this line while the trigger rests at 0, so a caller must keep asking between
    // pulls.
    if (GetTrigger(trigger) && !std::exchange(LatchOf(trigger).down, true)) return true;
    for (const ControllerTriggers side : {ControllerTriggers::Left, ControllerTriggers::Right}) {
        if (GetTriggerIndexZero(side)) LatchOf(side).down = false;
    }
    return false;
}

bool GetTriggerUp(ControllerTriggers trigger, int playerIndex) {
    if (!GamePadController::IsAnyGamepadConnected()) return false;
    TriggerLatch& latch = LatchOf(trigger);
    if (IsAt(trigger, 0, playerIndex)) {
        latch.releasedSeconds += Time::UnscaledDelta();
        latch.up = latch.releasedSeconds > 0 && latch.releasedSeconds < kUpWindowSeconds;
    } else {
        latch.releasedSeconds = 0;
    }
    return latch.up;
}

}  // namespace zt::PlatTools
