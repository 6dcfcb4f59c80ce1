#pragma once

#include "engine/audio/Clip.h"
#include "engine/scene/Component.h"

namespace zt {

class PlayerScript;

/// A wad of gum in flight. It sticks to the first player or character that it meets.
class GumScript : public Component {
public:
    float speed = 20;
    Ref<Object> NPCGummed;  ///< the template of the blob round a character's feet
    ClipRef Splat;
    float lifeSpan = 15;
    bool inSoda = false;
    Vec3 otherVelocity{0};     ///< of the spray that carries it
    bool ZurizExited = false;  ///< from then on it can hit him too

    /// Slows the character, and puts the blob on it.
    void StickTo(Object& character) const;

    static void Describe(Fields& fields);
    void Awake() override;
    void Update() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Fly() const;
    void HitPlayer(PlayerScript& player);
    void HitCharacter(Object& character);
    void Spend();

    bool spent = false;  ///< it has hit, and is gone at the end of the frame
};

/// The blob that follows a gummed character over the floor.
class NPCGumScript : public Component {
public:
    void SetTransform(Object& followed) { t = followed; }

    void Awake() override;
    void LateUpdate() override;

private:
    Ref<Object> t;
};

}  // namespace zt
