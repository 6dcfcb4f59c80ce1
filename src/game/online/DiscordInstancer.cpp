/*
 * Registers the component by name; it has no other behaviour here.
 */
#include "game/online/DiscordInstancer.h"

#include "engine/scene/Registry.h"

namespace zt {
namespace {

const Registration<DiscordInstancer> registration{"DiscordInstancer"};

}  // namespace
}  // namespace zt
