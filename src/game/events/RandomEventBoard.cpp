// What the bell events write on the status board.

#include "engine/base/Strings.h"
#include "engine/scene/World.h"
#include "game/events/RandomEvent.h"
#include "game/events/StatusBoardScreen.h"
#include "game/session/elevators/ElevatorScript.h"

namespace zt {
namespace {

// Seconds.
constexpr float kBlink = 0.5f;
// How long the dashes stand in for the time before the countdown shows.
constexpr float kEstimating = 1;
constexpr float kDoorsMoving = 5;
constexpr float kErrorPhase = 10;
constexpr int kMinute = 60;

}  // namespace

// Rounds down and stops at zero: 125.9 gives 02:05 and -3 gives 00:00. Minutes are not carried
// into hours, so 6000 seconds read 100:00.
std::string RandomEvent::GetTimerText(float seconds) {
    const int whole = std::max(FloorToInt(seconds), 0);
    return format("{:02}:{:02}", whole / kMinute, whole % kMinute);
}

// Rewrites the line once a frame while eventEndTimer, which is only read here, is above zero. The
// last text then stays on the board, and a timer that has already run out writes nothing.
Routine RandomEvent::ShowTimeLeft(std::string prefix, Color color) {
    while (eventEndTimer > 0) {
        statusBoardScreen->SetInformation(prefix + GetTimerText(eventEndTimer), color);
        co_await NextFrame();
    }
}

Routine RandomEvent::EstimateTimeLeft(std::string prefix, Color color) {
    statusBoardScreen->SetInformation(prefix + "--:--", color);
    co_await Seconds(kEstimating);
    co_await ShowTimeLeft(prefix, color);
}

// The loop runs from 0 through times, so 10 gives 11 blinks of one second, after which the word
// stays lit. The text comes by value because a started routine outlives the call that made it.
Routine RandomEvent::BoardScreen_FlashStatusText(std::string value, Color color, int times) {
    for (int blink = 0; blink <= times; ++blink) {
        statusBoardScreen->SetStatus(value, color);
        co_await Seconds(kBlink);
        statusBoardScreen->SetStatus("", kBlack);
        co_await Seconds(kBlink);
    }
    statusBoardScreen->SetStatus(value, color);
}

Routine RandomEvent::BoardScreen_FogMachine() {
    statusBoardScreen->SetStatus("Partial Issues", kYellow);
    statusBoardScreen->SetFogMachineStatus("Malfunctioned On", kRed);
    co_await EstimateTimeLeft("Fog machine is currently being malfunctioned. Estimated Fix: ", kYellow);
}

Routine RandomEvent::BoardScreen_Flood() {
    // Runs beside the countdown instead of before it. The handle is kept so that ResetBoard can
    // end the blinking.
    statusFlash = StartRoutine(BoardScreen_FlashStatusText("FLOOD INBOUND", kBlue, 10));
    co_await EstimateTimeLeft("Huge water has entered the school building creating a flood. In Progress: ", kBlue);
}

Routine RandomEvent::BoardScreen_TestLockDown() {
    statusBoardScreen->SetStatus("Lockdown Procedure", kYellow);
    statusBoardScreen->SetWallDoorStatus("Releasing", kYellow);
    statusBoardScreen->SetInformation("A lockdown procedure is starting. Releasing wall doors...", kYellow);
    co_await Seconds(kDoorsMoving);
    statusBoardScreen->SetWallDoorStatus("Released", kRed);
    co_await ShowTimeLeft("Lockdown procedure currently in progress: ", kYellow);
}

Routine RandomEvent::BoardScreen_ETEnded() {
    statusBoardScreen->SetWallDoorStatus("Lifting", kYellow);
    statusBoardScreen->SetInformation("Lockdown procedure ended. Lifting wall doors...", kYellow);
    statusBoardScreen->SetStatus("OK", kGreen);
    co_await Seconds(kDoorsMoving);
    ResetBoard();
}

Routine RandomEvent::BoardScreen_LockdownTimer() {
    for (const Ref<ElevatorScript>& elevator : FindAll<ElevatorScript>()) {
        // Marks the elevator unavailable and keeps its earlier value beside it, so one that was
        // already out of use can be told from one stopped here.
        WasElevatorUnavailable.emplace_back(elevator, std::exchange(elevator->unavailable, true));
    }
    statusBoardScreen->SetStatus("ERROR", kRed);
    statusBoardScreen->SetWallDoorStatus("ERROR", kRed);
    statusBoardScreen->SetLightStatus("OFF", kRed);

    // Fixed at the start, so that the turns below are counted from the moment the countdown began.
    const float total = eventEndTimer;
    while (eventEndTimer > 0) {
        // From 125 seconds, the error shows for the first 10, the estimate for the next 10, and so
        // on. Once 60 or fewer are left, the estimate stays.
        const bool showsError = eventEndTimer > kMinute && FloorToInt((total - eventEndTimer) / kErrorPhase) % 2 == 0;
        statusBoardScreen->SetInformation(showsError ? "AN ERROR HAS BEEN DETECTED! ALL SYSTEMS ARE OFFLINE!"
                                                     : "ESTIMATED RECOVERY: " + GetTimerText(eventEndTimer),
                                          kRed);
        co_await NextFrame();
    }
}

Routine RandomEvent::BoardScreen_EEnded() {
    statusBoardScreen->SetLightStatus("ON", kGreen);
    statusBoardScreen->SetWallDoorStatus("Lifting", kYellow);
    statusBoardScreen->SetInformation("ALL SYSTEMS ARE BACK UP!", kYellow);
    // Five blinks of a second take as long as the doors, so the flash may still be running when
    // ResetBoard stops it.
    statusFlash = StartRoutine(BoardScreen_FlashStatusText("RECOVERED", kYellow, 4));
    co_await Seconds(kDoorsMoving);
    ResetBoard();
}

/// A word that still blinked would outlast the reset.
void RandomEvent::ResetBoard() {
    statusFlash.Stop();
    statusBoardScreen->ResetStatus();
}

}  // namespace zt
