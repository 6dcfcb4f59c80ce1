#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace zt {

class AudioSource;
class GameControllerScript;

/// A door that does not like being knocked on.
class JumpscareScript : public Component {
public:
    Ref<GameControllerScript> gc;
    Ref<Object> crazyText;
    Ref<Object> hiddenLink;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;

private:
    int clicks = 0;
};

class LinkScript : public Component {
public:
    Ref<GameControllerScript> gc;
    Ref<Object> white;

    static void Describe(Fields& fields);
    void Update() override;

    void clickLink();
};

/// A place where nobody should be able to stand.
class FourthWallScript : public Component {
public:
    Ref<AudioSource> aud_prifw;

    static void Describe(Fields& fields);
    void OnTriggerEnter(Collider& other) override;
};

/// A poster of the controls that the player is using.
class PosterScript : public Component {
public:
    MaterialRef PC, Touch;

    static void Describe(Fields& fields);
    void Start() override;
};

/// The portal machine sells nothing in multiplayer.
class PortalPosterMPChecker : public Component {
public:
    MaterialRef OutOf;

    static void Describe(Fields& fields);
    void Awake() override;
};

}  // namespace zt
