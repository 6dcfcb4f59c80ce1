/*
 * Puts the input library's prefix on messages and passes them to the engine's log, or throws them
 * as errors that listeners hear of first.
 */
#include "game/Platforms/ConsoleLogger.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace zt::ConsoleLogger {
namespace {

template <class Failure>
Failure Announce(std::string_view message) {
    Failure failure(
        format("[Varnel Input Platforms, EXCEPTION ERROR] {}\n\n----- See line that failed below -----\n", message));
    // Listeners run before the throw, while the caller's stack is still whole. The template keeps
    // the exact type, so a `catch` can tell the two errors apart.
    ExceptionReceived().Raise(failure);
    return failure;
}

}  // namespace

void Log(std::string_view message) {
    Log::Info(format("[Varnel Input Platforms] {}", message));
}

void LogWarning(std::string_view message) {
    Log::Warning(format("[Varnel Input Platforms, WARNING] {}", message));
}

void LogError(std::string_view message) {
    Log::Error(format("[Varnel Input Platforms, ERROR] {}", message));
}

void RunException(std::string_view message) {
    throw Announce<PlatformsErrorException>(message);
}

void RunInputException(std::string_view message) {
    throw Announce<PlatformsErrorInputException>(message);
}

Event<const Error&>& ExceptionReceived() {
    // Made on the first call, so listeners can be added even while other globals are being set up.
    static Event<const Error&> received;
    return received;
}

}  // namespace zt::ConsoleLogger
