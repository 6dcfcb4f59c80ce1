#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Component.h"

namespace zt {

/// The link of a game-service account: keeps a session open there, and carries trophies, all through the backend.
class GameJoltManager : public Component {
public:
    static inline Ref<GameJoltManager> Instance;
    static inline bool AllowSessions = true;

    std::string Username;
    std::string GameToken;
    bool Session = false;
    bool FetchingSessions = false;
    float NextSessionPing = 30;  ///< Real seconds.
    std::string CurrentGameJoltStatus = "active";
    int Attempts = 0;

    /// From the user name, "*:*" and the token. Does nothing when a link exists or the separator is missing.
    static void Create(const std::string& credentials);
    static void Achieve(std::string achievementId);
    /// The callback gets null when the answer is not JSON.
    static void Achievements(std::function<void(const nlohmann::json&)> callback);
    void DestroyManager();

    static void Describe(Fields& fields);
    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

private:
    Routine OpenSession();
    Routine Ping();
    Routine ReportTrophy(std::string achievementId);
};

}  // namespace zt
