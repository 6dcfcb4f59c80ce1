#pragma once

#include "engine/scene/Signal.h"

namespace zt {

class AudioSource;
class GameControllerScript;
class PlayerScript;

/// What every ending does when its object is switched on: it takes the run over, and moves the player to its area.
class Ending : public Component {
public:
    static constexpr Vec3 kOutdoorStart{-784, 4, -55};
    static constexpr Vec3 kIndoorStart{-754, 4, -55};

    Ref<GameControllerScript> gc;
    Ref<PlayerScript> player;

    void Awake() override;

protected:
    /// Places the player, and strips the HUD, the characters, the noise and the fog.
    void TakeOver(Vec3 start);
    /// Also turns the player round, ends the red look and empties the slots.
    void TakeOverWholly(Vec3 start);
    /// All that, but the HUD stays for the ending to hide a part at a time.
    void TakeOverLeavingHud(Vec3 start);
    /// Switches the school and its sky off.
    void LeaveSchool();
    /// With no stamina, the player cannot run.
    void HoldToWalk(float speed);
    void HideTouchControls();

private:
    void Seize(Vec3 start);
    void Settle();
};

/// A spot in an ending's area that leads on to something else.
class EndingPassage : public Component {
public:
    Signal<> onEnter;

    static void Describe(Fields& fields);
    void OnTriggerEnter(Collider& other) override;
};

/// The ending with no end: the player is left to walk its room.
class LoggedOnAs : public Ending {
public:
    void Start() override;
    void Update() override { HoldToWalk(10); }
};

}  // namespace zt
