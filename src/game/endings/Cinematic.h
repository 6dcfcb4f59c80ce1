#pragma once

#include "engine/scene/Component.h"

namespace zt {

/// Marks the object of a cutscene, which whatever starts the cutscene switches on.
class Cinematic : public Component {};

}  // namespace zt
