#pragma once

#include "engine/scene/Component.h"

namespace zt {

class Animator;

/// Fades the on-screen controls when no finger has touched the screen for a while.
class MobileFadeIn : public Component {
public:
    Ref<Animator> anim;
    float duration = 0;  ///< scaled seconds until they fade

    static void Describe(Fields& fields);
    void Update() override;
};

}  // namespace zt
