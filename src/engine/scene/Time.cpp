/*
 * Turns the real length of each frame into a scaled and an unscaled clock, and meters physics
 * steps against the scaled one. `Advance` moves both clocks, `RunFixedSteps` then catches up with
 * the new time, and the delta readers give the fixed step while it runs. The state is shared
 * without locks, so the calls belong on one thread.
 */
#include "engine/scene/Time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>
#include <thread>

namespace zt::Time {
namespace {

constexpr float kLongestFrame = 1.0f / 3;
constexpr float kLargestScale = 100;

float timeScale = 1;
float delta = 0;
float unscaledDelta = 0;
double now = 0;
double unscaledNow = 0;
double sceneLoadedAt = 0;
// Scaled time that physics steps have covered. The rest of a frame carries over: 0.05 s runs two
// steps and leaves 0.01 s.
double steppedUntil = 0;
int frameCount = 0;
bool inFixedStep = false;
std::optional<double> simulatedCalendar;

}  // namespace

float Delta() {
    return inFixedStep ? kFixedStep : delta;
}
float UnscaledDelta() {
    return inFixedStep ? kFixedStep : unscaledDelta;
}
double Now() {
    return now;
}
double UnscaledNow() {
    return unscaledNow;
}
float SinceSceneLoad() {
    return static_cast<float>(now - sceneLoadedAt);
}
int FrameCount() {
    return frameCount;
}
bool CountDown(float& seconds) {
    seconds = std::max(seconds - Delta(), 0.0f);
    return seconds > 0;
}

float Scale() {
    return timeScale;
}

void SetScale(float scale) {
    // `clamp` would let NaN through, and the next frame would make `now` NaN for good.
    if (!std::isnan(scale)) timeScale = std::clamp(scale, 0.0f, kLargestScale);
}

double UnixNow() {
    if (simulatedCalendar) return *simulatedCalendar;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

DateTime LocalNow() {
    return ToLocal(UnixNow());
}

DateTime ToLocal(double unixTime) {
    const auto seconds = static_cast<std::time_t>(unixTime);
    std::tm local{};
    localtime_r(&seconds, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

double FromLocal(const DateTime& local) {
    std::tm fields{};
    fields.tm_year = local.year - 1900;
    fields.tm_mon = local.month - 1;
    fields.tm_mday = local.day;
    fields.tm_hour = local.hour;
    fields.tm_min = local.minute;
    fields.tm_sec = local.second;
    // Lets `mktime` work out whether summer time holds.
    fields.tm_isdst = -1;
    return static_cast<double>(std::mktime(&fields));
}

void Sleep(float seconds) {
    if (simulatedCalendar) {
        *simulatedCalendar += seconds;
    } else {
        std::this_thread::sleep_for(std::chrono::duration<float>(seconds));
    }
}

void Simulate(double unixTime) {
    simulatedCalendar = unixTime;
}

void Advance(float realSeconds) {
    if (simulatedCalendar) *simulatedCalendar += realSeconds;
    // Only the clocks are capped: a stall of 2 s moves a simulated calendar by 2 s, but
    // `unscaledNow` by a third.
    unscaledDelta = std::min(realSeconds, kLongestFrame);
    delta = unscaledDelta * timeScale;
    unscaledNow += unscaledDelta;
    now += delta;
    ++frameCount;
}

void RunFixedSteps(const std::function<void()>& step) {
    inFixedStep = true;
    // The scale is tested before each step, so a step that sets it to 0 holds back the others.
    for (; timeScale > 0 && steppedUntil + kFixedStep <= now; steppedUntil += kFixedStep) step();
    inFixedStep = false;
}

void MarkSceneLoad() {
    sceneLoadedAt = now;
}

}  // namespace zt::Time
