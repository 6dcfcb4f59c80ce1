#pragma once

#include "engine/scene/Component.h"

namespace zt {

/// The mark in the middle of the screen. It turns into a hand over something that can be clicked.
class ReticleScript : public Component {
public:
    Ref<Object> dot;
    Ref<Object> hand;

    /// The screen point that every aim goes through.
    static Vec2 Position();
    /// For this frame only.
    static void ShowHand();

    static void Describe(Fields& fields);
    void LateUpdate() override;
};

}  // namespace zt
