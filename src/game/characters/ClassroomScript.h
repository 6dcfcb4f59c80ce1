#pragma once

#include "engine/scene/Component.h"

namespace zt {

class DoorScript;
class Zude;

/// The trap that Mrs Zude sets at her door once the class has begun. A late player is shut in with her, and screamed
/// at on the way out; one who stays away is fetched.
class ClassroomScript : public Component {
public:
    Ref<DoorScript> door;
    Ref<Zude> mrsZude;
    bool closed = true;    ///< the door has not been open since she last acted
    float angryTimer = 0;  ///< seconds that she has waited

    static void Describe(Fields& fields);
    void Update() override;

private:
    void FetchPlayer();
    void ShutPlayerIn();
    void Punish(float damage);
};

}  // namespace zt
