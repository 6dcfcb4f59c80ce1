#pragma once

#include "engine/scene/Component.h"

namespace zt {

class PlayerScript;

/// Counts a detention down on the text beside it, for as long as the office door is locked.
class DetentionTextScript : public Component {
public:
    Ref<PlayerScript> player;

    static void Describe(Fields& fields);
    void Update() override;
};

}  // namespace zt
