#pragma once

#include "engine/audio/AudioSource.h"
#include "game/session/player/AimTarget.h"

namespace zt {

class MathMachine;
class PlayerScript;

/// A balloon with a digit on it, which the player carries to the math machine as an answer.
class MathBalloon : public Component {
public:
    static constexpr float kCarrySeconds = 15;

    int number = 0;
    Ref<MathMachine> machine;
    Ref<Object> picture;
    ClipRef popSound;
    float offTime = kCarrySeconds;  ///< seconds of carrying left before it slips away

    bool beingUsed() const { return carried == this; }

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;

private:
    void Carry();
    void PickUp();
    void Deliver();
    void Drop();
    void ShowCarried(bool inHand) const;
    Routine Pop();

    /// The player has a hand for only one.
    static inline Ref<MathBalloon> carried;

    Ref<PlayerScript> ps;
    RoutineHandle popping;
    AimTarget aim{*this};
};

}  // namespace zt
