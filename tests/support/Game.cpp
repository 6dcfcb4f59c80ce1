#include "support/Game.h"

#include "engine/base/Content.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scenes.h"
#include "game/core/InputManager.h"
#include "game/core/SchoolContent.h"

namespace zt {
namespace {

/// What a new process would not have.
void ForgetTheRun() {
    SchoolContent::LoadedBundle = false;
    InputManager::MPID.clear();
    InputManager::MPJoin = false;
    InputManager::MPLobby = InputManager::kNoLobby;
}

}  // namespace

Game::Game(std::string server) : Hands(std::move(server)) {
    StartServices();
}

Game::~Game() {
    ForgetTheRun();
}

void Game::Relaunch() {
    Restart();
    Content::UnmountAll();
    ForgetTheRun();
    StartServices();
}

bool Game::Shows(std::string_view text) {
    return std::ranges::any_of(Ui::VisibleTexts(), [&](const std::string& shown) { return Contains(shown, text); });
}

void Game::StartServices() {
    Load(Scenes::kFirstScene);
    Show("");
    StepSeconds(0.25f);  // the cursor is held for a moment at the start
}

}  // namespace zt
