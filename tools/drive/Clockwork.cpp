#include "Clockwork.h"

#include <cstring>
#include <thread>

#include "engine/app/Application.h"
#include "engine/app/Frame.h"
#include "engine/app/Signals.h"
#include "engine/audio/Audio.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Strings.h"
#include "engine/net/WebRequest.h"

namespace zt::drive {

Clockwork::Clockwork(bool realTime) : realTime(realTime) {
    logged = Log::Written().Subscribe([this](const Log::Entry& entry) {
        if (entry.IsFailure()) failures.push_back(entry.message + "\n" + entry.trace);
    });
    heard = Audio::Started().Subscribe([this](const std::string& clip) { started.insert(clip); });
}

void Clockwork::Step() {
    // The script stops, and the game ends as usual.
    if (Signals::Received() != 0) throw Error(format("Stopped: {}", strsignal(Signals::Received())));
    // In real time a game that has quit still lets the time pass, which other processes of a play wait for.
    if (realTime) {
        std::this_thread::sleep_until(nextFrame);
        nextFrame = std::chrono::steady_clock::now() + std::chrono::microseconds(RoundToInt(kFrame * 1e6f));
    }
    if (Application::IsQuitting()) return;
    if (!realTime) {
        // Game time must not run away from a server that answers in real time.
        constexpr float kPatience = 0.25f;
        WebRequest::WaitForAll(kPatience);
    }
    RunFrame(kFrame, draw);
}

void Clockwork::Wait(float seconds) {
    for (int frame = std::max(RoundToInt(seconds / kFrame), 1); frame > 0; --frame) Step();
}

}  // namespace zt::drive
