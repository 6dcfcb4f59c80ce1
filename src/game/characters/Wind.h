#pragma once

#include "engine/scene/Component.h"

namespace zt {

class MeshRenderer;
class PlayerScript;

/// A volume that blows along its forward while it is on. Characters ask it for its velocity; the player is told.
class WindElement : public Component {
public:
    Ref<MeshRenderer> renderer1, renderer2;  ///< sheets of streaks
    bool isActive = false;

    Vec3 WindVelocity() const;
    void SetBlowing(bool value);
    /// Scrolls the streaks.
    void SetYOffset(float offset) const;

    static void Describe(Fields& fields);
    void Awake() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Ref<PlayerScript> ps;
};

/// Works all the wind volumes below it as one.
class Wind : public Component {
public:
    void SetBlowing(bool value) const;
    void SetYOffset(float offsetY) const;
};

}  // namespace zt
