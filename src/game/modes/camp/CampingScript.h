#pragma once

#include "engine/audio/Clip.h"
#include "engine/scene/Component.h"

namespace zt {

class Animator;
class AudioSource;
class FireScript;
class LoadingBusScreen;
class PlayerScript;
class Text;
class VudiScript;

/// The camp: 180 seconds of keeping the fire alive with the sticks of the woods around it.
class CampingScript : public Component {
public:
    static constexpr float kRunSeconds = 180;
    static constexpr float kSkyExposure = 0.38f;
    static inline Ref<CampingScript> instance;

    Ref<AudioSource> tov_instructions;
    Ref<Animator> tovinCamp;
    Ref<Object> tutorTovin;  ///< the head teacher who explains, by the fire
    Ref<Object> tovin;       ///< the one who comes once the fire is out
    bool played = false;

    Ref<Text> timeText, sticksText;
    float time = kRunSeconds;
    bool winTrue = false;
    Ref<Object> winScreen;

    int sticks = 0;
    Ref<Object> stickClone;  ///< a dropped stick
    Ref<PlayerScript> ps;
    Ref<FireScript> camping;

    Ref<Object> vudi;
    Ref<VudiScript> vudiScript;
    bool Active = true;
    bool Optimized = false;
    float fogDivisor = 60;
    Ref<Object> Particle;

    static void Describe(Fields& fields);
    void Awake() override;
    void Start() override;
    void Update() override;

    void AddSticks(int amount);
    void clearSticks();
    void UpdateStickCount();
    void DropSticks(Vec3 place);
    void Win();
    void TovinMad();
    void ActivateVudi(bool active);
    /// What the player's movement loses to the load he carries.
    static float StickLoad(int sticks);

private:
    Routine FogOn();
    Routine FogOff();
    void UpdateVudi();

    RoutineHandle fogRoutine;
};

/// The door of the bus: whatever gets in sets off to the camp.
class CampScene : public Component {
public:
    Ref<Object> LoadingBus;
    Ref<LoadingBusScreen> Screen;
    std::string destination = "CampScene";

    static void Describe(Fields& fields);
    void OnTriggerEnter(Collider& other) override;

private:
    bool leaving = false;
};

/// Where the head teacher greets the player on the way to the bus.
class TovinLetsGoCampScript : public Component {
public:
    Ref<Animator> tovin;
    Ref<AudioSource> tovinLetsGo;

    static void Describe(Fields& fields);
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    bool greeted = false;
};

/// The best camping score, shown at the camp.
class CampingScore : public Component {
public:
    Ref<Text> text;

    static void Describe(Fields& fields);
    void Start() override;
};

}  // namespace zt
