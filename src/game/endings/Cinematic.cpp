/*
 * Registers the component under its name; it has no behaviour of its own.
 */
#include "game/endings/Cinematic.h"

#include "engine/scene/Registry.h"

namespace zt {

const Registration<Cinematic> registration{"Cinematic"};

}  // namespace zt
