#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace zt {

class DrDivuro;
class Sprite;

/// One of the two answers of the reflex test. It is shown anew for each attempt.
class DrDivuroHand : public Component {
public:
    Ref<DrDivuro> Divuro;
    bool IsRight = false;  ///< as the player sees it
    LayerMask Mask;
    Ref<Sprite> glove;
    PictureRef heldOut, heldBack;

    static void Describe(Fields& fields);
    void OnEnable() override;
    void Update() override;
};

}  // namespace zt
