/*
 * Keeps the displayed reason current at each fixed step, and lets LoadMainMenu start the way out.
 * LoadingObject doubles as the state between the two: once LoadMainMenu activates it, FixedUpdate
 * returns early and the text stays as it was.
 */
#include "game/multiplayer/DisconnectScreen.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "game/core/ApplicationConfigure.h"
#include "game/core/SceneLoader.h"
#include "game/input/CursorControllerScript.h"

namespace zt {
namespace {

const Registration<DisconnectScreen> registration{"DisconnectScreen"};

}  // namespace

void DisconnectScreen::Describe(Fields& fields) {
    fields.Required("LoadingObject", &DisconnectScreen::LoadingObject).Required("loader", &DisconnectScreen::loader);
    fields.Required("button", &DisconnectScreen::button).Required("Text", &DisconnectScreen::Text);
    fields.Action("LoadMainMenu", &DisconnectScreen::LoadMainMenu);
}

void DisconnectScreen::Start() {
    CursorControllerScript::UnlockCursor();
    if (ApplicationConfigure::IsOffline()) Text->text = kOffline;
}

void DisconnectScreen::FixedUpdate() {
    if (LoadingObject->IsActiveSelf()) return;
    Text->text = ApplicationConfigure::IsOffline() ? kOffline : kDisconnected;
}

void DisconnectScreen::LoadMainMenu() {
    LoadingObject->SetActive(true);
    button->SetActive(false);
    // Connectivity is asked again at this moment, so a device that came back online while the
    // screen was up goes to "MM_Connect".
    loader->LoadSceneAsync(ApplicationConfigure::IsOffline() ? "MainMenu" : "MM_Connect");
}

}  // namespace zt
