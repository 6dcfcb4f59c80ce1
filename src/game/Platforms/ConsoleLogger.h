#pragma once

#include <string_view>

#include "engine/base/Error.h"
#include "engine/base/Event.h"

namespace zt {

/// A misuse of the input library.
class PlatformsErrorException : public Error {
public:
    using Error::Error;
};

/// A fault in the table of named inputs.
class PlatformsErrorInputException : public Error {
public:
    using Error::Error;
};

/// The input library's log lines and errors, which carry its prefix.
namespace ConsoleLogger {

void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

/// Both tell the listeners of `ExceptionReceived`, and then throw.
[[noreturn]] void RunException(std::string_view message);
[[noreturn]] void RunInputException(std::string_view message);
Event<const Error&>& ExceptionReceived();

}  // namespace ConsoleLogger

}  // namespace zt
