#pragma once

#include <exception>
#include <string>

#include "engine/base/Event.h"

/// The log of the main thread.
namespace zt::Log {

enum class Kind { Log, Warning, Error, Exception, Assertion };

struct Entry {
    Kind kind = Kind::Log;
    std::string message;
    std::string trace;

    bool IsFailure() const { return kind != Kind::Log && kind != Kind::Warning; }
};

Event<const Entry&>& Written();

/// Whether entries are also printed to standard error, as they are at first.
void SetEcho(bool echo);

void Write(const Entry& entry);
void Info(std::string message);
void Warning(std::string message);
void Error(std::string message);
void Exception(const std::exception& exception);

/// Runs game code: an exception ends only this call, and is logged.
template <class Function>
void Guarded(Function&& function) {
    try {
        function();
    } catch (const std::exception& exception) {
        Exception(exception);
    }
}

}  // namespace zt::Log
