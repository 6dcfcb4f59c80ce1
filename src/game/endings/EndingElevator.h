#pragma once

#include "engine/scene/Component.h"

namespace zt {

class Animator;
class AudioSource;

/// Lift doors that open once their timer runs out. Setting the timer again repeats it.
class EndingElevator : public Component {
public:
    Ref<Animator> Anim;
    float Timer = 5;
    Ref<AudioSource> Elevator;

    static void Describe(Fields& fields);
    void Update() override;
};

}  // namespace zt
