#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace zt {

class PlayerScript;

/// The red room: while its object is on, the player is far away under a red sky.
class FGScript : public Component {
public:
    Ref<PlayerScript> player;
    PictureRef whiteSkybox;  ///< the sky afterwards
    Vec3 regularPosition{0};

    static void Describe(Fields& fields);
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zt
