/*
 * Tints the layers of a flat portrait and shows its accessory, changing only what the given look
 * holds.
 */
#include "game/multiplayer/AvatarPortrait.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"

namespace zt {
namespace {

const Registration<AvatarPortrait> registration{"AvatarPortrait"};

}  // namespace

void AvatarPortrait::Describe(Fields& fields) {
    using Self = AvatarPortrait;
    fields.Required("Arms", &Self::Arms).Required("Torso", &Self::Torso).Required("Legs", &Self::Legs);
    fields.Required("Body", &Self::Body).Required("Hair", &Self::Hair).Optional("Accessories", &Self::Accessories);
}

void AvatarPortrait::Apply(const PlayerAvatarApplier::Look& look) {
    // The order must match that of the look's colours, which are taken by index: arms at 0, hair
    // at 4.
    const std::array<Ref<Image>, PlayerAvatarApplier::kParts> layers{Arms, Torso, Legs, Body, Hair};
    for (size_t part = 0; part < layers.size(); ++part) {
        // A part without a colour keeps its present tint, and full alpha keeps a tinted layer
        // opaque.
        if (const auto color = look.colors.at(part)) layers.at(part)->color = color->WithAlpha(1);
    }
    if (look.accessory) PlayerAvatarApplier::ShowAccessory(Accessories, *look.accessory);
}

}  // namespace zt
