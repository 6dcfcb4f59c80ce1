#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace zt {

class Camera;
class PlayerScript;

/// The eyes and ears of the player who plays the head teacher. It turns its parent, and tilts itself.
class TovinCameraScript : public Component {
public:
    Ref<PlayerScript> ps;
    Ref<Camera> TovinCam;
    float rotationY = 0;  ///< the pitch, in degrees

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;

private:
    void Look();

    std::vector<Subscription> watchedSettings;
};

}  // namespace zt
