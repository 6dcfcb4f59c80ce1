#pragma once

#include "engine/audio/Clip.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "game/session/player/AimTarget.h"

namespace zt {

class AudioSource;
class CampingScript;
class PlayerScript;
class Sprite;

/// Draws points of a square until one leaves a sphere free of everything on the layer "KeepClear". A crowded field
/// gives up after a while and keeps the last point, so that no scene can hang on it.
Vec3 DrawClearPoint(Vec2 low, Vec2 high, float height, float separateDistance);

/// Scatters copies of a template beside itself.
class WoodSpawnerScript : public Component {
public:
    int rangeX = 100, rangeZ = 100;
    int woodCount = 40;
    Ref<Object> firewood;

    static void Describe(Fields& fields);
    void Start() override;
};

class TrapSpawnerScript : public Component {
public:
    int rangeX = 100, rangeZ = 100;
    int woodCount = 8;
    Ref<Object> trap;

    static void Describe(Fields& fields);
    void Start() override;
};

class TreesScript : public Component {
public:
    int rangeX = 200, rangeZ = 200, minX = -200, minZ = -200;
    int treeCount = 60;
    Ref<Object> tree;

    static void Describe(Fields& fields);
    void Start() override;
};

/// A stick on the ground. One that a spawner made finds its own place.
class WoodPickupScript : public Component {
public:
    static constexpr float kReach = 10;

    Ref<CampingScript> camp;
    Ref<WoodSpawnerScript> woodSpawner;  ///< none for a dropped stick
    float separateDistance = 3;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;

private:
    AimTarget aim{*this};
};

/// Snaps shut on the player and holds him for a while, once.
class TrapScript : public Component {
public:
    static constexpr float kHoldSeconds = 5;

    Ref<PlayerScript> ps;
    Ref<Sprite> spriteImage;
    PictureRef open, close;
    float timer = kHoldSeconds;
    bool trappedIT = false;  ///< it has closed
    bool trapp = false;      ///< the player stands in it
    bool done2 = false;
    ClipRef trapSound;
    float separateDistance = 3;
    Ref<TrapSpawnerScript> trapSpawner;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;
    void OnTriggerStay(Collider& other) override;

private:
    Ref<AudioSource> audioDevice;
};

class TreeScript : public Component {
public:
    Ref<TreesScript> trees;
    float separateDistance = 6;

    static void Describe(Fields& fields);
    void Start() override;
};

}  // namespace zt
