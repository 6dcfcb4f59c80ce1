/*
 * Passes every entry through `Write`, which prints it while echoing is on and then raises the
 * event for listeners. The other logging functions only build the entry, with a trace for errors
 * and exceptions.
 */
#include "engine/base/Log.h"

#include <cstdio>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace zt::Log {
namespace {

bool echoing = true;

}  // namespace

Event<const Entry&>& Written() {
    static Event<const Entry&> written;
    return written;
}

void SetEcho(bool echo) {
    echoing = echo;
}

void Write(const Entry& entry) {
    if (echoing) std::fputs(format("{}\n{}", entry.message, entry.trace).c_str(), stderr);
    Written().Raise(entry);
}

void Info(std::string message) {
    Write({Kind::Log, std::move(message), ""});
}

void Warning(std::string message) {
    Write({Kind::Warning, std::move(message), ""});
}

void Error(std::string message) {
    Write({Kind::Error, std::move(message), CurrentTrace()});
}

void Exception(const std::exception& exception) {
    // An `Error` brings its own trace, which is kept; for another exception the trace can only be
    // taken here, where it is logged.
    const auto* error = dynamic_cast<const zt::Error*>(&exception);
    Write({Kind::Exception, format("{}: {}", TypeNameOf(exception), exception.what()),
           error ? error->Trace() : CurrentTrace()});
}

}  // namespace zt::Log
