#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace zt {

/// A failure that remembers where it was thrown.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message);

    std::string Trace() const;

private:
    std::vector<void*> frames;
};

/// The caller's stack, one function a line.
std::string CurrentTrace();
/// The name of the exception's class, without its namespace.
std::string TypeNameOf(const std::exception& exception);

}  // namespace zt
