#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Error.h"

namespace zt {

/// The answer to it is the program's usage.
class UsageError : public Error {
public:
    using Error::Error;
};

/// A program's arguments, taken out one by one. Faults throw `UsageError`.
class CommandLine {
public:
    CommandLine(int count, char** arguments) : words(arguments + 1, arguments + count) {}

    bool TakeFlag(std::string_view option);
    std::optional<std::string> TakeValue(std::string_view option);
    /// The address of the server's functions after "--server", ending in "/", as the server prints it
    /// ("https://HOST:7340/_functions/"), or from its site alone ("https://HOST:7340"); empty without one.
    std::string TakeServer();
    /// Comes last: the one argument that is no option, or an empty text. Anything else that is left is a fault.
    std::string TakeRest();

private:
    std::vector<std::string> words;
};

/// The frame of a `main`: answers --help and --version, turns a failure into one sentence and an exit status, and lets
/// SIGTERM and SIGINT end the program.
int RunProgram(int count, char** arguments, std::string_view usage, int (*run)(CommandLine&));

}  // namespace zt
