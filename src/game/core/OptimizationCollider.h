#pragma once

#include "engine/scene/Component.h"

namespace zt {

class Camera;
class DoorScript;

/// On the trigger around a room: keeps the room's cameras off unless the player is near and can see in.
class OptimizationCollider : public Component {
public:
    Ref<Object> Cameras;
    Ref<Object> Player;
    Ref<DoorScript> Door;
    /// Off for a room that the party mode, spectators and a player who plays the head teacher need too.
    bool AllowThisBeingDestroyed = true;
    bool IsInside = false;

    static void Describe(Fields& fields);
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    bool IsWatchedFromAfar() const;
    Routine RefreshCameras();

    /// Each camera, and where it belongs.
    std::vector<std::pair<Ref<Camera>, Vec3>> RenderingCameras;
};

}  // namespace zt
