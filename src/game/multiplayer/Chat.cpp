#include "game/multiplayer/Chat.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Ui.h"
#include "game/Platforms/PlatPlayer.h"
#include "game/Platforms/PlatTools.h"
#include "game/core/InputManager.h"
#include "game/core/Settings.h"
#include "game/multiplayer/Client.h"
#include "game/multiplayer/ClientSend.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/online/AccountManager.h"
#include "game/session/Roles.h"
#include "game/session/controller/GameControllerScript.h"

namespace zt {
namespace {

const Registration<Chat> registration{"Chat"};

constexpr std::string_view kFlash = "1";
constexpr std::string_view kHint = "2";
constexpr std::string_view kButton = "Chat";
/// Without an account or a connection, a line is signed with this.
constexpr std::string_view kAnonymous = "Player";

bool IsBlank(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

void Chat::Describe(Fields& fields) {
    fields.Required("chat", &Chat::chat).Required("popupMessage", &Chat::popupMessage).Required("Box", &Chat::Box);
    fields.Required("InputField", &Chat::InputField).Optional("anim", &Chat::anim).Optional("gc", &Chat::gc);
    fields.State("isOpened", &Chat::isOpened);
    fields.Action("AddMessage", &Chat::AddMessage)
        .Action("SendMsg", &Chat::SendMsg)
        .Action("SendTyped", &Chat::SendTyped);
    fields.Action("ToggleChat", &Chat::ToggleChat).Action("Toggle_Mobile", &Chat::Toggle_Mobile);
}

void Chat::Start() {
    Manager = *this;
    if (!gc) gc = Find<GameControllerScript>();
    FilterManager = WordsFilter();
    InputField->onSubmit.AddListener(*this, [this](const std::string& message) { SendMsg(message); });
    if (IsMultiplayer()) {
        const std::string how = InputManager::usingTouch()
                                    ? "pressing the chat button"
                                    : "pressing " + PlatTools::GetPlatformPlayer().GetKeyName(kButton);
        AddMessage("Access to chat anytime by " + how + ".");
    } else if (anim) {
        anim->SetTrigger(std::string(kHint));
    }
}

void Chat::OnDestroy() {
    if (Manager.Pointer() == this) Manager = nullptr;
}

void Chat::Update() {
    if (isOpened && gc && !gc->gamePaused) ToggleChat(false);
    // Escape shuts the box at once, even while its field takes the keys, and is then no one else's.
    if (isOpened && Input::WentDown(Key::Escape)) {
        Input::Consume(Key::Escape);
        return ToggleChat(false);
    }
    // Alone, the chat's key is the first letter of the word that the school listens for, and the box would swallow the
    // rest of it; nor does the key reach over the pause menu, or into another field.
    if (!InRoom() || !PlatTools::GetPlatformPlayer().GetButtonDown(kButton)) return;
    if (!isOpened) {
        if ((!gc || !gc->gamePaused) && !Ui::IsTyping()) ToggleChat(true);
    } else if (!Ui::IsTyping()) {
        ToggleChat(false);
    }
}

void Chat::AddMessage(const std::string& text) {
    const std::string filtered = FilterManager.Filter(text);
    Log::Info(filtered);
    chat->text += filtered + "\n";
    if (isOpened || Settings::GetString("ChatPopups", "true") != "true") return;
    // The flash has room for one line: the breaks that push the log's lines away would push this one out of sight.
    popupMessage->text = std::string(Trim(filtered));
    if (anim) anim->SetTrigger(std::string(kFlash));
}

bool Chat::InRoom() {
    if (IsMultiplayer()) return true;
    const Ref<MultiplayerManager> manager = MultiplayerManager::instance;
    return manager && manager->client && manager->client->service.InRoom();
}

std::string Chat::SenderName() {
    if (AccountManager::hasInstance() && !AccountManager::sessionId.empty()) return AccountManager::getUsername();
    const Ref<MultiplayerManager> manager = MultiplayerManager::instance;
    if (manager && manager->client && manager->client->service.IsConnected()) {
        return manager->client->service.LocalPlayer().nickname;
    }
    return std::string(kAnonymous);
}

void Chat::SendMsg(const std::string& message) {
    if (IsBlank(message)) return;
    const std::string line = "[" + SenderName() + "] " + message;
    InputField->SetValueWithoutNotify("");
    InputField->Focus();
    if (!InRoom()) return AddMessage(line);

    const std::string filtered = FilterManager.Filter(message);
    if (FilterManager.CheckIfFiltered(RemoveButLetters(filtered))) {
        Log::Info(line);
        AddMessage(std::string(kRefused));
        return;
    }
    ClientSend::MessageSend(filtered);
}

void Chat::ToggleChat(bool show) {
    const bool multiplayer = IsMultiplayer();
    if (show && MultiplayerManager::IsMovementPaused()) return;
    if (gc && gc->learningActive) return;
    isOpened = show;
    Box->SetActive(show);
    if (show) {
        if (anim) anim->SetTrigger(std::string(kHint));
        if (gc && !gc->gamePaused) {
            gc->PauseGame();
            gc->pauseText->SetActive(false);
        }
        // The key that opened the box would otherwise be typed into it.
        StartRoutine(FocusField());
    } else if (gc && gc->gamePaused) {
        gc->UnpauseGame();
    }
    if (multiplayer) MultiplayerManager::instance->PauseMovement = show;
}

std::string Chat::InputFieldText() const {
    return InputField->Value();
}

Routine Chat::FocusField() {
    co_await NextFrame();
    InputField->Focus();
}

std::string Chat::RemoveButLetters(std::string_view text) {
    std::string letters;
    for (const char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) letters += c;
    }
    return letters;
}

}  // namespace zt
