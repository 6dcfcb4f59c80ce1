#pragma once

#include "game/endings/Ending.h"
#include "game/session/player/AimTarget.h"

namespace zt {

class DoorScript;

/// The walk home. Going in at the door returns to the mode select.
class NormalEndingScript : public Ending {
public:
    Ref<AudioSource> audioDevice;
    Ref<DoorScript> door;
    Ref<Collider> collide;  ///< the way out, which works once the door has been open

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
};

/// Something to look through. The same button takes the view and leaves it.
class NormalEndingActivity1 : public Component {
public:
    Ref<Object> CamPosition;
    bool Clicked = false;

    static void Describe(Fields& fields);
    void Update() override;

private:
    AimTarget aim{*this};
};

}  // namespace zt
