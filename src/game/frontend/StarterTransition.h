#pragma once

#include "engine/scene/Component.h"

namespace zt {

class CanvasGroup;
class Slider;
class Text;

/// The fade into the mode select: the prefab "frontend/StarterTransition". It begins when its object is switched on.
class StarterTransition : public Component {
public:
    Ref<CanvasGroup> BG;
    Ref<CanvasGroup> LoadingBG;  ///< shown only if the load is slow
    Ref<Slider> slider;
    Ref<Text> Progress;
    float TransitionTime = 0.5f;

    static void Describe(Fields& fields);
    void Awake() override;

private:
    Routine FadeAudio();
    Routine FadeBackground();
};

}  // namespace zt
