#pragma once

#include <string_view>

#include "engine/scene/Routine.h"

namespace zt {

class SceneLoader;

/// The downloadable edition of the second school, which replaces the built-in one.
namespace SchoolContent {

inline constexpr std::string_view kScene = "School_2";

/// Whether the packages are mounted. They stay so for the rest of the run.
inline bool LoadedBundle = false;

/// Mounts the newest packages that can be had, telling of its progress on the screen. A failure ends in a popup, and
/// leaves the stored packages as they were.
Routine Update(Ref<SceneLoader> screen);

}  // namespace SchoolContent

}  // namespace zt
