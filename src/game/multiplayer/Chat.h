#pragma once

#include "engine/scene/Component.h"
#include "game/multiplayer/WordsFilter.h"

namespace zt {

class Animator;
class GameControllerScript;
class Text;
class TextField;

/// The chat box of the school and of the lobby's room. In a room its lines reach every player of it; alone, a line is
/// only shown here. Open in the school, it holds the local player as the pause does.
class Chat : public Component {
public:
    /// The chat of the running school.
    static inline Ref<Chat> Manager;

    static constexpr std::string_view kRefused =
        "<color=red>We detected your message is inappropriate or has profanity. It has not been sent.</color>";

    Ref<Text> chat;
    Ref<Text> popupMessage;
    Ref<Object> Box;
    bool isOpened = false;
    Ref<TextField> InputField;
    /// Trigger "1" flashes a line, "2" fades the hint away.
    Ref<Animator> anim;
    Ref<GameControllerScript> gc;
    WordsFilter FilterManager{std::vector<std::string>{}};

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Masked, then logged, added and, while the box is shut, flashed.
    void AddMessage(const std::string& text);
    void SendMsg(const std::string& message);
    /// The send button: what the field holds.
    void SendTyped() { SendMsg(InputFieldText()); }
    void ToggleChat(bool show);
    void Toggle_Mobile() { ToggleChat(!isOpened); }
    static std::string RemoveButLetters(std::string_view text);

    /// A networked game, or the room of the lobby before it: where a line goes to every player.
    static bool InRoom();
    /// The name that a line is sent under.
    static std::string SenderName();

private:
    std::string InputFieldText() const;
    Routine FocusField();
};

}  // namespace zt
