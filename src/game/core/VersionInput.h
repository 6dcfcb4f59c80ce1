#pragma once

#include "engine/base/Version.h"

namespace zt::VersionInput {

/// What saves, the backend and other players are told.
inline constexpr Version currentVersion = kGameVersion;

}  // namespace zt::VersionInput
