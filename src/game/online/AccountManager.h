#pragma once

#include <variant>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Component.h"

namespace zt {

class EventMessage;
class Picture;

/// The signed-in account, and its talk with the backend. The state is static and outlives a soft restart; requests run
/// as routines of the one long-lived object, without which an operation that starts one throws.
class AccountManager : public Component {
public:
    static inline Ref<AccountManager> instance;
    static inline std::string userName;
    static inline std::string sessionId;
    /// The default picture while nobody is signed in.
    static inline AssetRef<Picture> userProfile;
    static inline std::string UserTag;
    /// As last read from the backend; -1 when it has not been.
    static inline int coins = -1;
    static inline AssetRef<Picture> LatestGotProfilePicture;
    static inline std::string LatestUserTag;
    static inline bool RetrievingProfilePicture = false;

    static bool hasInstance() { return static_cast<bool>(instance); }
    static std::string getUsername() { return instance ? userName : ""; }
    static AssetRef<Picture> getProfilePicture() { return userProfile; }
    static std::string getSessionId() { return sessionId; }

    /// Fetch the own picture and tag. `co_await WaitGetProfile().Finished()` waits for them.
    static RoutineHandle WaitGetProfile();
    static void GetLatestProfile();
    /// Another player's, into `LatestGotProfilePicture` and `LatestUserTag`.
    static void GetProfilePicture(std::string name);

    /// Signs in and validates the session, which may sign out again.
    static void SetData(std::string name, std::string session);
    /// Signs in with a session that has just been validated.
    static void SetData_LoadingManager(std::string name, std::string session);
    /// Signs this device out.
    static void ClearData();
    /// Ends the session on the backend too.
    static void LogoutSession();
    /// `onCompleted` runs whatever the outcome, but not without the object.
    static void SetCoins(int balance, std::function<void()> onCompleted = {});
    /// Sends the changes of the balance that the account has not acknowledged, one at a time and oldest first, again
    /// and again until each is answered. `afterTry` runs once the change under way has been tried, whatever came of it.
    static void SendCoinChanges(std::function<void()> afterTry = {});

    // Scores, for the modes that send them: only for a run without cheats, with a stored account and the object.
    using ScoreValue = std::variant<std::string, int, float, bool>;
    /// In the order the fields were added.
    using ScoreData = std::vector<std::pair<std::string, ScoreValue>>;
    static inline bool IsSubmittingLeaderboard = false;
    static inline bool IsLeaderboardReattempt = false;
    static void SubmitEndless(const std::string& scene, int notebooks, float time, bool math, bool ci);
    static void SubmitCampingScore(int score, float timeRemaining);
    static void SubmitFarmScore(float time, int mazeId);
    static void SubmitFarmScore(int score, float time);
    /// For a signed-in player whose account object is gone: logs `scores` ("HIGH=3\nTIME=12" and so on), with the time
    /// and the account, and offers him the log in a popup.
    static void ReportUnsentScores(const std::string& scores);
    /// One JSON object, the fields in order and numbers with a decimal point whatever the language.
    static std::string TransformData(const ScoreData& data);
    /// Starts the submission, with a popup of its own when given none.
    static void StartSubmission(const std::string& table, ScoreData data, Ref<EventMessage> popup = nullptr);

    static void Log(const std::string& text);
    static void LogWarn(const std::string& text);
    static void LogError(const std::string& text);
    /// Also shows the error popup.
    static void LogException(const std::exception& error);

    void Awake() override;
    void OnApplicationQuit() override;

private:
    static void Forget();
    static Routine Validate(std::string session, bool isReattempt);
    static Routine Logout(std::string session);
    Routine FetchProfile(std::string name);
    Routine ReadCoins();
    static Routine WriteCoins(int balance, RoutineHandle previousWrite, std::function<void()> onCompleted);
    static Routine submitLeaderboard(std::string table, ScoreData data, Ref<EventMessage> popup);
    Routine SendChanges();

    static inline std::vector<std::function<void()>> afterCoinTry;
    static inline bool resendNow = false;

    RoutineHandle coinWrite;  ///< The latest one.
    RoutineHandle coinSender;
};

}  // namespace zt
