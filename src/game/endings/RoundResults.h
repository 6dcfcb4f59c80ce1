#pragma once

#include "engine/scene/Component.h"

namespace zt {

class Animator;
class Object;
class Text;

/// Between two rounds of hide and seek: how the last one went, and the way on.
class RoundResults : public Component {
public:
    static inline std::string textToInput;
    static inline bool roundMaxed = false;  ///< the series is over
    static inline bool playerWin = false;   ///< the player has won as many rounds as the head teacher, or more

    Ref<Text> screenText;
    Ref<Animator> anim;
    Ref<Object> WinScreen, LoseScreen;
    Ref<Text> PleaseWait;
    Ref<Object> NextRoundButtons, ContinueButton;

    static void Describe(Fields& fields);
    void Start() override;

    void MainMenu();
    void NextRound();
    void Continue();

private:
    Routine CloseThen(std::function<void()> then);
    Routine Load(std::string scene);

    bool leaving = false;
};

}  // namespace zt
