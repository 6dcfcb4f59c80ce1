#pragma once

#include "engine/scene/Component.h"
#include "game/multiplayer/PlayerAvatarApplier.h"

namespace zt {

class Image;

/// A flat picture of a player in his avatar's colours, for the room panel: layers that the colours tint.
class AvatarPortrait : public Component {
public:
    Ref<Image> Arms;
    Ref<Image> Torso;
    Ref<Image> Legs;
    Ref<Image> Body;
    Ref<Image> Hair;
    /// In the order of the avatar's numbers.
    Refs<Object> Accessories;

    static void Describe(Fields& fields);

    void Apply(const PlayerAvatarApplier::Look& look);
};

}  // namespace zt
