#pragma once

#include "engine/scene/Component.h"

namespace zt {

class AudioSource;

/// The volume just inside the school's entrance, where a door is heard to shut behind the player.
class DoorLockScript : public Component {
public:
    Ref<AudioSource> doorClose;
    bool played = false;

    static void Describe(Fields& fields);
    void OnTriggerStay(Collider& other) override;
};

}  // namespace zt
