#pragma once

#include "engine/scene/Component.h"

namespace zt {

class Animator;
class DuzeriruScript;
class PlayerScript;
class Text;

/// The rope game, played for as long as its screen is shown: so many jumps in a row, each judged one second after the
/// swing starts.
class JumpRopeScript : public Component {
public:
    Ref<PlayerScript> ps;
    Ref<Animator> rope;
    Ref<Text> jumpCount;
    Ref<Text> howTo;

    int jumpsRow = 0;  ///< needed
    int jumps = 0;
    float jumpDelay = 0;     ///< seconds before the next swing
    float ropePosition = 0;  ///< seconds until the rope reaches the player
    bool jumpStarted = false;

    static void Describe(Fields& fields);
    void OnEnable() override;
    void Update() override;

private:
    void SkipDialogue();
    void Succeed();
    void Fail();
    void ShowCount(bool canSkip) const;

    Ref<DuzeriruScript> duzeriru;
};

}  // namespace zt
