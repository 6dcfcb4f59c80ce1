#pragma once

#include <stdexcept>
#include <string>

#include "wire/Names.h"

namespace zt::server {

/// The work cannot be done now, but may well succeed in a moment.
class Busy : public std::runtime_error {
public:
    Busy() : std::runtime_error(std::string(wire::kBusyText)) {}
};

}  // namespace zt::server
