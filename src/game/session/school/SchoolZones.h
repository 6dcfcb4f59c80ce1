#pragma once

#include "engine/audio/Clip.h"
#include "engine/scene/Signal.h"
#include "game/session/player/AimTarget.h"

/// Zones, switches and small things to click.
namespace zt {

class AudioSource;
class GameControllerScript;
class MeshRenderer;

/// Sends characters who stray into its volume back to its origin, on the ground floor.
class TeleportToLocationTrigger : public Component {
public:
    void OnTriggerStay(Collider& other) override;
};

/// The whole game falls silent while the player is inside.
class LibraryTrigger : public Component {
public:
    Ref<GameControllerScript> GameController;
    float Audio = 1;

    static void Describe(Fields& fields);
    void Update() override;
    void OnDisable() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void SetLoudness(float loudness);

    bool InsideLibrary = false;
};

/// Carries the player along its forward.
class ConveyorBelt : public Component {
public:
    Ref<PlayerScript> player;
    Ref<MeshRenderer> meshRenderer;

    static void Describe(Fields& fields);
    void Update() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    float value = 0;
};

class WaterFountainScript : public Component {
public:
    Ref<PlayerScript> player;
    ClipRef Slurp;

    static void Describe(Fields& fields);
    void Update() override;

private:
    AimTarget aim{*this};
};

/// Something to click, whose reaction the scene gives.
class CustomInteraction : public Component {
public:
    float Distance = 10;
    Signal<> OnInteract;

    static void Describe(Fields& fields);
    void Update() override;

private:
    AimTarget aim{*this};
};

/// Holds its object off for as long as it is there.
class DisableOnLoad : public Component {
public:
    void Update() override { object.SetActive(false); }
};

/// Now and then, a sound from wherever somebody is about to wander.
class AmbienceScript : public Component {
public:
    Ref<AudioSource> audioDevice;
    std::vector<ClipRef> sounds;

    static void Describe(Fields& fields);

    void PlayAudio(Vec3 place);
};

}  // namespace zt
