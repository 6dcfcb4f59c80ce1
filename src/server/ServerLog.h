#pragma once

#include <cstdio>

#include "wire/Secrets.h"

namespace zt::server {

/// One line on standard error, with secrets masked. Unlike the game's log it may be used from any thread.
inline void LogError(std::string_view message) {
    std::fputs((wire::MaskSecrets(message) + "\n").c_str(), stderr);
}

}  // namespace zt::server
