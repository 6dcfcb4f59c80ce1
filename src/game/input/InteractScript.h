#pragma once

#include "engine/scene/Component.h"

namespace zt {

/// Turns the "Interact" input into the one-frame press that every interactive object reads. The one that
/// stands in the prefab "input/Platforms" serves every scene.
class InteractScript : public Component {
public:
    static constexpr int kStepOrder = -100;

    static inline bool isInteracting = false;

    static void Describe(Fields& fields);
    void Update() override;
    void OnDisable() override;
};

}  // namespace zt
