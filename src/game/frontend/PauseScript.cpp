/*
 * Runs the pause panel as three pages, of which ShowPage leaves one visible: the main list, the
 * quit prompt and the restart prompt. Update asks the page objects themselves what a key means at
 * the moment, so no separate state has to be kept in step. Resuming and restarting go through the
 * game controller, while quitting and the options load scenes.
 */
#include "game/frontend/PauseScript.h"

#include "engine/input/Input.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Ui.h"
#include "game/characters/NullScript.h"
#include "game/core/InputManager.h"
#include "game/frontend/SceneFlow.h"
#include "game/session/Roles.h"
#include "game/session/controller/GameControllerScript.h"

namespace zt {

const Registration<PauseScript> registration{"PauseScript"};

void PauseScript::Describe(Fields& fields) {
    using Self = PauseScript;
    fields.Required("gc", &Self::gc).Required("mainText", &Self::mainText).Required("quitText", &Self::quitText);
    fields.Required("restart", &Self::restart).Required("PauseBG", &Self::PauseBG);
    fields.Action("resume", &Self::resume).Action("showOptions", &Self::showOptions);
    fields.Action("quitPause", &Self::quitPause)
        .Action("notQuitGame", &Self::notQuitGame)
        .Action("quitGame", &Self::quitGame);
    fields.Action("showRestartAYS", &Self::showRestartAYS).Action("hideRestartAYS", &Self::hideRestartAYS);
    fields.Action("restartGame", &Self::restartGame);
}

void PauseScript::Start() {
    // The buttons stand in a column, so the quit button moves up by itself.
    if (IsMultiplayer()) FindObject("RestartButton")->SetActive(false);
}

void PauseScript::Update() {
    if (Ui::IsTyping()) return;
    if (mainText->IsActive()) {
        // With the options on top, the panel beneath must not react to the same keys.
        if (SeeOptionsExists()) return;
        if (Input::WentDown(Key::R)) resume();
        if (Input::WentDown(Key::Q)) quitPause();
        if (Input::WentDown(Key::O)) showOptions();
        if (Input::WentDown(Key::E)) showRestartAYS();
    } else if (Input::WentDown(Key::Y)) {
        // Y confirms whichever prompt is open: quit if that page is active, otherwise restart.
        quitText->IsActive() ? quitGame() : restartGame();
    } else if (Input::WentDown(Key::N)) {
        ShowPage(*mainText);
    }
}

void PauseScript::resume() {
    gc->UnpauseGame();
}

void PauseScript::showOptions() {
    ManageScenes::AddLoad("OptionsMenu");
}

void PauseScript::quitGame() {
    // A NULL run given up through the menu does not count as an attempt.
    if (NullScript::Attempts > 0) --NullScript::Attempts;
    Scenes::Load("Starter");
}

void PauseScript::showRestartAYS() {
    if (IsMultiplayer()) {
        InputManager::DisplayEvent("This action is disabled on multiplayer.");
    } else {
        ShowPage(*restart);
    }
}

void PauseScript::restartGame() {
    // Asked again here because restartGame is an action of its own and can be reached without
    // showRestartAYS.
    if (IsMultiplayer()) {
        InputManager::DisplayEvent("You can not restart while in a multiplayer game.");
        return;
    }
    gc->restartga();
    PauseBG->SetActive(false);
    restart->SetActive(false);
}

bool PauseScript::SeeOptionsExists() {
    // Counts scenes instead of looking for the options by name: the game alone gives 1, the game
    // with a scene added on top gives 2.
    return Scenes::LoadedNames().size() > 1;
}

// Pages are compared by address, so the argument has to be one of the three; any other object
// would leave them all hidden.
void PauseScript::ShowPage(const Object& page) {
    for (const Ref<Object>& other : {mainText, quitText, restart}) other->SetActive(other == &page);
}

}  // namespace zt
