#pragma once

#include "engine/scene/Component.h"

namespace zt {

class CameraScript;
class PlayerScript;
class Rigidbody;
class SodaSparyScript;

/// Something to throw at NULL. The player carries one at a time in front of him and throws it with the interact input;
/// a throw that misses comes back to where it lay.
class ProjectileScript : public Component {
public:
    static constexpr float kThrowSpeed = 100;
    static constexpr float kResetSeconds = 10;

    Ref<PlayerScript> player;
    Ref<CameraScript> cm;
    bool pickedUp = false;
    bool Thrown = false;
    Ref<SodaSparyScript> Spary;
    Ref<Rigidbody> rb;
    Vec3 InitPoint{0};
    float TimeBeforeReset = 0;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnTriggerStay(Collider& other) override;

private:
    void Throw();
    void Reset();
    void Bob(bool on) const;
    /// Up to the first "_".
    std::string DisplayName() const;
};

}  // namespace zt
