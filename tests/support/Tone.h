#pragma once

#include <string_view>

namespace zt {

/// Adds a clip to the content: a steady tone of exactly that length.
void MountTone(std::string_view name, float seconds);

}  // namespace zt
