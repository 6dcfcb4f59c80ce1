#pragma once

#include "engine/scene/Component.h"

namespace zt {

class Animator;
class NavAgent;
class Object;
class PlayerScript;

/// The classmate of the last lesson. It faces whoever looks at it, until it is asked along; then it keeps just behind
/// the player.
class EndingFriend : public Component {
public:
    Ref<NavAgent> agent;
    Ref<Object> player;
    Ref<PlayerScript> playerScript;
    Ref<Animator> ModelAnim;
    float Speed = 0;
    bool Billboard = true;
    Ref<Object> m_Camera;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void ActivateWalking();
};

}  // namespace zt
