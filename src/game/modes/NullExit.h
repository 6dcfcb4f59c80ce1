#pragma once

#include "engine/scene/Component.h"

namespace zt {

class EntranceScript;
class GameControllerScript;
class NullScript;

/// Sends NULL to this exit once three are reached and the player comes near it, so that he stands in the way out.
class NullExit : public Component {
public:
    static constexpr float kNearness = 100;

    Ref<GameControllerScript> gc;
    Ref<Object> player;
    Ref<NullScript> Null;
    Ref<EntranceScript> ec;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;
};

}  // namespace zt
