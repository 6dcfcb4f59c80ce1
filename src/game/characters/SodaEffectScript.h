#pragma once

#include "engine/scene/Component.h"

namespace zt {

class BANANAPEELAAAA;
class NavAgent;
class SweepScript;

/// Moves a character against its will: soda, the broom, the flood and the like take the place of its steering, and gum
/// slows it. The character's own logic goes on underneath.
class SodaEffectScript : public Component {
public:
    static constexpr float kGumSeconds = 10;

    Vec3 otherVelocity{0};  ///< of the push
    bool inSoda = false;    ///< anything pushes it
    float failSave = 0;     ///< seconds until the push ends without a further touch
    /// One who moves in bursts was pushed at his destination, so he is moved instead of steered.
    bool AgentDestined = false;
    bool onGum = false;
    Ref<BANANAPEELAAAA> BananaPeel;  ///< that it slides on

    // The broom lets go of whoever it has held too long, or caught too often.
    bool stucked = false;
    float stuckValue = 0;  ///< seconds held without a break
    int stuckTimes = 0;
    float freeTime = 0;  ///< seconds without a push since it last held on
    bool freed = false;
    float stuckCooldown = 0;  ///< seconds since it let go

    void Gummed();

    static void Describe(Fields& fields);
    void Awake() override;
    void Update() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    /// Straight ahead, at its full speed.
    Vec3 OwnVelocity() const;
    void Push(Vec3 velocity);
    void MeetSoda(const Collider& spray);
    void MeetBroom(const SweepScript& broom);
    void MeetPeel(BANANAPEELAAAA& peel);
    void UpdateSlide();
    void UpdateBroomRelease();

    Ref<NavAgent> agent;
};

}  // namespace zt
