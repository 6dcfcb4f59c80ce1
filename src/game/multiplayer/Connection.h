#pragma once

#include <array>
#include <map>
#include <memory>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace zt {

class Animator;
class Button;
class Client;
class Dropdown;
class EventMessage;
class PlayerAvatarApplier;
class Rect;
class Slider;
class Text;
class TextField;
class WordsFilter;

/// The lobby screen of "MM_Connect". It checks that multiplayer is open to this version, may hold the player in the
/// priority queue, asks a guest for a nickname and has the networking client connect. Then it shows the statistics and
/// the ways into a room, and the progress of entering one and of loading the school.
class Connection : public Component {
public:
    /// The backend's answer on whether multiplayer is open.
    struct E01460 {
        bool available = false;
        int MultiplayerAvailability = 1;
        std::string message;
        bool Delay = false;
        bool CooperativeAvailable = false;
        std::string Override;

        /// What the screen goes on with, for any answer.
        static E01460 Map(std::string_view answer);
    };

    /// By the preference "Region".
    static const std::array<std::string_view, 14> Regions;
    static const std::map<std::string, std::string, std::less<>> RegionTexts;

    // The start-up display, which the client also fills while it connects.
    Ref<Slider> LoadingSlider;
    /// What the start-up status line shows, on `LoadingStatusText`.
    std::string LoadingStatus;
    Ref<Text> LoadingStatusText;
    float SliderUpdatedValue = 0;
    bool SliderUpdateValue = true;

    // The connect panel of entering a room.
    Ref<Object> LoadingScreen;
    Ref<Text> Status;
    Ref<Text> Percentage;
    Ref<Object> ContinuousSlider;
    Ref<Slider> normalSlider;
    Ref<TextField> code;
    bool PreloadLevels = true;

    // The lobby.
    Ref<Text> GameStatistics;
    Ref<Button> PublicPlay1;
    Ref<Button> PublicPlay2;
    Ref<Object> LoginRequired;
    bool HasAlreadyUpdated = false;
    Ref<Dropdown> ServerRegion;
    Ref<Rect> buttonRect;
    Ref<Object> Buttons;
    Ref<Object> AvatarUI;
    Ref<Animator> CameraAnimation;
    Ref<PlayerAvatarApplier> Avatar;
    /// The panel of a private room, shown while the player is in one.
    Ref<Object> RoomPanel;

    // The nickname of a player without an account.
    bool NicknameChangeActive = false;
    Ref<TextField> NicknameField;
    Ref<Button> NicknameSetButton;
    Ref<Text> NicknameText;
    Ref<Animator> NicknameDialog;

    // The idle check, in real seconds.
    Ref<EventMessage> msg;
    float AFKTimer = 0;
    bool AFKWarning = false;

    int M_Availablity = 1;
    double Duration = kInfinity;
    bool IsWaitingForDelay = false;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Bound to the screen's controls.

    void ShowNicknameDialog();
    void SetNickname();
    /// Only once there is a name to go on with.
    void HideNicknameDialog();
    void OnNicknameCheck(const std::string& text);
    void GoToAvatar();
    void GoBack();
    void GoToAccountScreen();
    void ChangeRegionVal(int value);
    void ClearSessions();
    void ViewList(bool Cooperative);
    void Create();
    void Connect();
    void Cancel();

    // What the client and the launch link call.

    /// The status of the screen in the scene, if there is one.
    static void SetStatus(const std::string& text);
    /// The account's name, or else the stored nickname; `WithHyphen` puts a guest's mark in front.
    std::string GetUsername(bool WithHyphen) const;
    void HasConnected();
    void SetBestRegion(const std::string& region);
    /// The players in the lobbies "Competitive" and "Cooperative".
    void UpdateTexts(int Default, int Cooperative);
    /// Stops entering a room and hides the connect panel.
    void DisableScreen();
    void ConnectDeepLinkINSCENE(const std::string& Code);
    /// The kind of game about to start, for the end of the loading display.
    std::string GetLoadingText() const;

    /// Letters, digits and underscores, in words joined by single spaces, 3 to 20 characters.
    static bool IsValidNickname(std::string_view text);
    /// "Connecting in 2:05".
    static std::string CountdownText(double left);
    static std::string StatisticsText(int players, int rooms);
    /// The colour tag of the account's tag, or empty.
    static std::string GetTColor();

private:
    Routine E01459();
    Routine DelayConnection();
    Routine WaitForNickname();
    Routine CopyMasterStatusUntilConnected();
    Routine HideOverlayWhenFilled();
    Routine CheckForServers(bool cooperative);
    Routine PrivateConnection();
    Routine ServerConnection();
    Routine PreloadSchoolScene();
    /// The shared shape of the three ways into a room.
    Routine EnterRoom(std::string preparing, std::string searching, std::function<void()> operation, bool byCode);

    Ref<Client> FindClient() const;
    bool IsReady() const;
    void ShowLoadingText(const std::string& text) const;
    void CloseNicknameDialog();
    void ShowEndless(const std::string& status);
    void ShowProgress(float progress);
    void ShowFinished(bool byCode);
    void CloseIdlePopup();
    void StepIdleCheck();
    static void ForgetLaunchLink();

    std::unique_ptr<WordsFilter> TheTextFilter;
    double queueTotal = 0;
};

}  // namespace zt
