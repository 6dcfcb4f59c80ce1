#pragma once

#include "engine/scene/Component.h"

namespace zt {

class GameControllerScript;

/// The buttons and keys of the pause panel, which the game controller shows and hides.
class PauseScript : public Component {
public:
    Ref<GameControllerScript> gc;
    Ref<Object> mainText;
    Ref<Object> quitText;  ///< the quit prompt
    Ref<Object> restart;   ///< the restart prompt
    Ref<Object> PauseBG;

    static void Describe(Fields& fields);
    void OnEnable() override { ShowPage(*mainText); }
    void Start() override;
    void Update() override;

    void resume();
    void showOptions();
    void quitPause() { ShowPage(*quitText); }
    void notQuitGame() { ShowPage(*mainText); }
    void quitGame();
    void showRestartAYS();
    void hideRestartAYS() { ShowPage(*mainText); }
    void restartGame();
    static bool SeeOptionsExists();

private:
    void ShowPage(const Object& page);
};

}  // namespace zt
