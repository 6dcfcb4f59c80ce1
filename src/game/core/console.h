#pragma once

#include "engine/base/Log.h"

/// The game's names for the log. Every entry also lands in the log window.
namespace zt::console {

inline constexpr auto& log = Log::Info;
inline constexpr auto& info = Log::Info;
inline constexpr auto& warn = Log::Warning;
inline constexpr auto& error = Log::Error;
inline constexpr auto& logException = Log::Exception;

}  // namespace zt::console
