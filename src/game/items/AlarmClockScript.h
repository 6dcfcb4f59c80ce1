#pragma once

#include "engine/audio/AudioSource.h"
#include "game/session/player/AimTarget.h"

namespace zt {

class GameControllerScript;
class WorldText;

/// A clock that the player has put down. When it rings, those who hunt by ear come to it.
class AlarmClockScript : public Component {
public:
    float timeLeft = 30;  ///< seconds until the ring
    bool rang = false;
    Ref<AudioSource> audioDevice;
    ClipRef ring, Wind;
    Ref<WorldText> TimerText;
    Ref<Object> Arrow;

    /// One quarter of the dial down, and from the last quarter back to a minute.
    void WindIt();
    /// Also for a winding by another player.
    void MP_Tick(int seconds);
    void Alarm();

    static void Describe(Fields& fields);
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    void ShowTime() const;
    Routine Expire();

    Ref<GameControllerScript> gc;
    AimTarget aim{*this};
};

}  // namespace zt
