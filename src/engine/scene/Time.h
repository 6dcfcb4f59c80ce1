#pragma once

#include <functional>

/// Every clock of the game. All are in seconds.
namespace zt::Time {

inline constexpr float kFixedStep = 0.02f;

/// The scaled length of this frame; inside a physics step, the step.
float Delta();
float UnscaledDelta();
/// Scaled time since the start.
double Now();
double UnscaledNow();
float SinceSceneLoad();
int FrameCount();

/// Takes this frame off a timer, which stops at 0. False once it has run out.
bool CountDown(float& seconds);
/// The same, but true only in the one frame in which it runs out.
inline bool RunsOut(float& seconds) {
    return seconds > 0 && !CountDown(seconds);
}

float Scale();
void SetScale(float scale);

struct DateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

/// Seconds since 1970.
double UnixNow();
DateTime LocalNow();
DateTime ToLocal(double unixTime);
double FromLocal(const DateTime& local);
/// Blocks the main thread.
void Sleep(float seconds);

/// Cuts the calendar loose from the machine's: it starts at `unixTime`, advances with the frames, and `Sleep` only
/// moves it on.
void Simulate(double unixTime);

// The frame loop's side.

/// Begins a frame. A long stall is capped, not replayed.
void Advance(float realSeconds);
/// Calls `step` once for every physics step that has come due.
void RunFixedSteps(const std::function<void()>& step);
void MarkSceneLoad();

}  // namespace zt::Time
