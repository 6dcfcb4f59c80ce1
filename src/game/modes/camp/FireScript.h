#pragma once

#include "engine/scene/Component.h"
#include "game/session/player/AimTarget.h"

namespace zt {

class AudioSource;
class CampingScript;
class Light;
class Text;

/// The camp fire: fuel that burns down, and a score that grows while it lasts.
class FireScript : public Component {
public:
    static constexpr float kSecondsPerStick = 8;
    static constexpr float kBonusPerStick = 1225;

    float timer = 30;         ///< seconds of fuel
    float InitialTimer = 60;  ///< the most it holds
    float score = 0;
    float extraScore = 0;
    float fireT = 1;  ///< until the next score tick
    float delay = 0;  ///< the bonus panel stays this long
    bool fireDied = false;

    Ref<AudioSource> fireSound;
    Ref<Object> fire, lightfire, particle;
    Ref<Light> fireLight;
    Ref<Text> fireTimer, scoreText, wowText;
    Ref<Object> wow;
    Ref<AudioSource> wowtov;
    Ref<CampingScript> camp;

    static void Describe(Fields& fields);
    void Update() override;

    void WoodInFire();
    void FireDied();
    void UpdateScoreCount();
};

/// Where the player throws his sticks into the fire.
class FireClicker : public Component {
public:
    static constexpr float kReach = 10;

    Ref<FireScript> fireS;

    static void Describe(Fields& fields);
    void Update() override;

private:
    AimTarget aim{*this};
};

}  // namespace zt
