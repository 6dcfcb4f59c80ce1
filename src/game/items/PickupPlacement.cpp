/*
 * Decides once, at the start of the scene, whether a pickup stays and where a quarter lies.
 */
#include "game/items/PickupPlacement.h"

#include "engine/base/Random.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "game/characters/AILocationSelectorScript.h"
#include "game/session/Floors.h"
#include "game/session/Roles.h"

namespace zt {
namespace {

const Registration<ItemDisapperence> removalRegistration{"ItemDisapperence"};
const Registration<QuarterSpawnScript> quarterRegistration{"QuarterSpawnScript"};

}  // namespace

void ItemDisapperence::Describe(Fields& fields) {
    using Self = ItemDisapperence;
    fields.Optional("disappearIfMultiplayer", &Self::disappearIfMultiplayer);
    fields.Optional("disappearIfNotMultiplayer", &Self::disappearIfNotMultiplayer);
    fields.Optional("minChance", &Self::minChance).Optional("maxChance", &Self::maxChance);
}

void ItemDisapperence::Start() {
    const bool isBarred = IsMultiplayer() ? disappearIfMultiplayer : disappearIfNotMultiplayer;
    // With `minChance` 1 and `maxChance` 3, a draw of 2 or 3 removes it. With the defaults the
    // draw can only be 1, so only the multiplayer flags remove anything.
    if (isBarred || Random::Rounded(1, maxChance) > minChance) object.SetActive(false);
}

void QuarterSpawnScript::Start() {
    // Needs a location selector in the scene. The point it gives is raised by the standing height.
    object.SetPosition(Find<AILocationSelectorScript>()->QuarterExclusive() + kUp * kStandingHeight);
}

}  // namespace zt
