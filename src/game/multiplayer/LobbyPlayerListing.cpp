#include "game/multiplayer/LobbyPlayerListing.h"

#include "engine/scene/Registry.h"

namespace zt {
namespace {

const Registration<LobbyPlayerListing> registration{"LobbyPlayerListing"};

}  // namespace

void LobbyPlayerListing::Describe(Fields& /*fields*/) {}

}  // namespace zt
