/*
 * Drives the error screen. Start clears the pending messages, starts the typing routine and picks
 * one of two looks at random. Update keeps the cursor visible and the buttons locked while the log
 * window is open. The game closes when TypeOut reaches its end, unless a button quits or
 * relaunches it before.
 */
#include "game/core/GameAbortedScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/input/Cursor.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ApplicationConfigure.h"
#include "game/core/ConsoleTraceInGame.h"
#include "game/core/InputManager.h"

namespace zt {
namespace {

const Registration<GameAbortedScript> registration{"GameAbortedScript"};

struct Burst {
    std::string text;
    float pause;  ///< real seconds
};

}  // namespace

void GameAbortedScript::Describe(Fields& fields) {
    fields.Required("buttons", &GameAbortedScript::buttons).Required("err_text", &GameAbortedScript::err_text);
    fields.Required("Boink", &GameAbortedScript::Boink).Required("Music", &GameAbortedScript::Music);
    fields.Required("RemasteredImage", &GameAbortedScript::RemasteredImage);
    // Static, so that GameSystem::AbortApplication can fill them in before this scene and its
    // component exist.
    fields.State("errorCode", &errorCode).State("errorMsg", &errorMsg);
    fields.Action("ShowLog", &GameAbortedScript::ShowLog)
        .Action("RelaunchApplication", &GameAbortedScript::RelaunchApplication);
    fields.Action("QuitApplication", &GameAbortedScript::QuitApplication);
}

void GameAbortedScript::Start() {
    InputManager::StopDisplayingMessages();
    StartRoutine(TypeOut());
    Cursor::SetLock(CursorLock::Confined);
    // About half the runs stop here and keep the scene's own look; the rest swap the image, turn
    // on the two objects and silence the source on this object.
    if (Random::Float(0, 1) > 0.5f) return;
    FindObject("ErrorImage")->Get<Image>()->image = RemasteredImage;
    Boink->SetActive(true);
    Music->SetActive(true);
    Get<AudioSource>()->SetEnabled(false);
}

void GameAbortedScript::Update() {
    buttons->interactable = !ConsoleTraceInGame::shown;
    Cursor::SetVisible(true);
}

void GameAbortedScript::ShowLog() {
    if (ConsoleTraceInGame::instance) ConsoleTraceInGame::instance->Show(true);
}

void GameAbortedScript::RelaunchApplication() {
    // Checked here as well as through the button group, so an open log window blocks the action
    // however it is called.
    if (!ConsoleTraceInGame::shown) Scenes::Load("GameRestarter");
}

void GameAbortedScript::QuitApplication() {
    if (!ConsoleTraceInGame::shown) ApplicationConfigure::closeApplication();
}

Routine GameAbortedScript::TypeOut() {
    // The code and message are copied into the list when the routine starts. Each pause follows
    // its own text, so the last one, 120, is the wait before closing; the ones before it add up to
    // nearly 3 seconds.
    const std::vector<Burst> bursts{
        {"ERROR: The application has detected major problems ", 0.05f},
        {"and the game's process has been abondoned to prevent fatal errors.\n\n", 0.25f},
        {errorCode, 0.16f},
        {"\n\n" + errorMsg, 0.35f},
        {"\n\nIf you see this screen several times, try re-downloading the game. If this happens aga", 0.03f},
        {"in, contact Oskaro about this issue.", 2},
        {" This game will automatically cl", 0.03f},
        {"ose in 2 minutes.", 120},
    };
    err_text->text.clear();
    for (const Burst& burst : bursts) {
        err_text->text += burst.text;
        co_await RealSeconds(burst.pause);
    }
    ApplicationConfigure::closeApplication();
}

}  // namespace zt
