#pragma once

#include "engine/scene/Component.h"

namespace zt {

class Animator;
class Rect;
class Slider;
class Text;

/// One line over the HUD that tells of something in a multiplayer game. It counts down in real time, then leaves.
class MiniEventMessage : public Component {
public:
    float disappearMessageTimer = kInfinity;  ///< seconds left
    float destroyTimer = 2;                   ///< seconds from the start of leaving to its removal
    std::string Message;
    bool StartTimer = false;
    Ref<Slider> slider;
    Ref<Rect> This;
    Ref<Text> MessageText;
    Ref<Rect> MessageTextRect;
    Ref<Animator> Anim;

    bool IsDestroying() const { return destroying; }
    void StartLogMessage();
    void Disappear();

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;

private:
    bool destroying = false;
};

}  // namespace zt
