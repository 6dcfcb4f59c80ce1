#pragma once

#include <array>
#include <optional>

#include "engine/audio/Clip.h"
#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "game/multiplayer/InProgressEvent.h"

namespace zt {

class Client;
class GameControllerScript;
class Image;
class Picture;
class PlatPlayer;
class PlayerScript;
class Text;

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
    /// The clips that other players may ask for by name, once `Activate` has run.
    static inline std::vector<ClipRef> soundStatic;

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

    std::vector<ClipRef> sounds;
    AssetRef<Picture> Default;  ///< the profile picture of a guest
    Ref<Object> MiniMessage;    ///< one line of `CreateMiniMessage`
    /// Windows, macOS, Linux, Android, browser.
    std::vector<AssetRef<Picture>> DeviceSprites;
    std::string Current;  ///< the active scene

    // The usual questions. All are false in a single-player game.

    static bool PlaysTovin() { return isActive && instance->isTovin; }
    static bool IsMainPlayer() { return isActive && instance->isMainPlayer; }
    /// Another machine runs the characters.
    static bool IsFollower() { return isActive && !instance->isMainPlayer; }
    static bool IsMovementPaused() { return isActive && instance->PauseMovement; }

    /// The running game's settings as they travel.
    std::string Rules() const { return CurrentSettings.ToJson(); }

    // MultiplayerActivate.cpp

    /// Applies the room's rules to the school that has just started. Only the first call does anything.
    void Activate();
    /// Takes up the state of a game joined while it ran, if there is one.
    void InitProgressEvents();
    /// Where the pupils after the first start, nearest first: a step apart beside and behind the first, who stands at
    /// `start`, each on the floor, in his sight and clear of every wall. Every machine finds the same.
    static std::vector<Vec3> StartPlaces(Vec3 start, Quat facing, float radius);
    /// Flattens another player's figure for a while. `JustModelPlayer` is the local body's picture of the one other
    /// player; otherwise it is the model of one of several.
    void SquishPlayerAnim(Ref<Object> t, bool JustModelPlayer);

    // MultiplayerPlayerList.cpp

    /// The name of the other player of a game of two.
    std::string GetOtherUsername() const;
    /// A nickname as the interface shows it: whatever a player typed is shown as it stands.
    static std::string ShownName(std::string_view nickname);
    /// The name with the badge of its account.
    static std::string HasNameTag(const PlayerListItem& item);
    /// The icon of a platform's name in lower case; none for one that is not known.
    AssetRef<Picture> GetImage(const std::string& device) const;
    /// The player list's third line.
    std::string MorePlayers() const;

    // MiniEventMessage.cpp

    /// A line over the HUD for `timer` real seconds, unless the player has turned them off.
    void CreateMiniMessage(const std::string& Message, Color BGColor, float timer);
    /// The first of `soundStatic` with that name, in any case.
    static ClipRef GetAudio(std::string_view name);

    static void Describe(Fields& fields);
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// A figure that is flat for now, and how it stood.
    struct Squash {
        Ref<Object> model;
        Vec3 position;
        Vec3 scale;
        bool justModel = false;
        float secondsLeft = 0;
    };

    void RefreshPlayerList();
    void ShowPlayerList(bool shown);
    void StepSquashes();

    float LastSpeed = 1;                       ///< The player's own game speed, given back at the end.
    const PlatPlayer* platform = nullptr;      ///< also marks that `Activate` has run
    Ref<Object> gb;                            ///< the player list
    std::string thirdColor = "<color=white>";  ///< of the third player's name
    std::vector<Squash> squashes;
    Subscription sceneChanges;
};

}  // namespace zt
