#pragma once

#include <array>
#include <optional>

#include "engine/audio/Clip.h"
#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "game/multiplayer/InProgressEvent.h"

namespace zt {

class Client;
class GameControllerScript;
class Picture;
class PlayerScript;

struct PlayerListItem {
    std::string username;
    AssetRef<Picture> profilePicture;
    std::string tag;
    std::string device = "browser";
};

/// Tells the rest of the game that a networked game is on, and what part the local player has in it.
class MultiplayerManager : public Component {
public:
    /// What the host of a room chooses.
    struct GameSettings {
        static constexpr int kAutomatic = -1;
        static constexpr int kRandomTovin = -2;
        static constexpr int kComputerTovin = -1;

        bool RandomEvents = true;
        bool SecondFloor = true;
        int Notebooks = kAutomatic;
        int PickedTovin = kRandomTovin;  ///< Or an actor number.
        int JoinInProgress = 0;          ///< 0 nobody may, 1 newcomers spectate, 2 newcomers play.
        std::array<bool, 10> CharacterActivated = {true, true, true, true, true, true, true, true, true, true};
        int QuizUsage = 0;  ///< 0 each player's own choice, 1 always, 2 always and only math, 3 never.
        bool AllowSodaFriendlyFire = false;
        int AllowNotebookRespawning = 0;  ///< Seconds; 0 for never.
        bool AllowPerPlayerPickups = false;
        float TovinSpeed = kAutomatic;
        bool AllowInfiniteItems = false;
        float PlayerSpeed = 10;
        float InfiniteItemCooldown = 0;

        /// One key a field, by its name, in this order.
        std::string ToJson() const;
        /// None for a text that holds no settings; throws for one that is malformed. Missing keys keep their defaults.
        static std::optional<GameSettings> FromJson(const std::string& text);
    };

    static inline bool isActive = false;
    static inline Ref<MultiplayerManager> instance;

    bool isTovin = false;
    /// This machine runs the computer-driven characters and the shared timers.
    bool isMainPlayer = false;
    bool isAITovin = false;
    /// An overlay is open: the game goes on, but the local player stands still.
    bool PauseMovement = false;
    /// A computer-driven head teacher makes this true as well.
    bool HasMoreThan2Players = false;
    Ref<GameControllerScript> gc;
    Ref<PlayerScript> player;
    Ref<Client> client;
    std::vector<PlayerListItem> PlayerList{2};
    GameSettings CurrentSettings;
    /// The state of a game that the local player joined while it ran, for the school to take up.
    std::optional<InProgressEvent> inProgressEvent;

    // The usual questions. All are false in a single-player game.

    static bool PlaysTovin() { return isActive && instance->isTovin; }
    static bool IsMainPlayer() { return isActive && instance->isMainPlayer; }
    /// Another machine runs the characters.
    static bool IsFollower() { return isActive && !instance->isMainPlayer; }
    static bool IsMovementPaused() { return isActive && instance->PauseMovement; }

    /// A short line about the game, on its own colour, for `seconds` of real time.
    void CreateMiniMessage(const std::string& Message, Color BGColor, float timer);
    /// The clip that another player asks for by its name; none for a name that the game does not know.
    static ClipRef GetAudio(const std::string& name);
    /// Flattens another player's model for a while.
    void SquishPlayerAnim(Object& t, bool JustModelPlayer);

    /// The running game's settings as they travel.
    std::string Rules() const { return CurrentSettings.ToJson(); }

    static void Describe(Fields& fields);
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    float LastSpeed = 1;  ///< The player's own game speed, given back at the end.
};

}  // namespace zt
