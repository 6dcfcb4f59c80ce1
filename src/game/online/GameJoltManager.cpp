/*
 * Keeps a GameJolt session open by regular pings and reports trophies for the linked account.
 * Create makes the single manager and may start OpenSession. From then on Update counts
 * NextSessionPing down and starts Ping while Session holds. FetchingSessions marks a session
 * request under way, so that Update does not start another in each frame.
 */
#include "game/online/GameJoltManager.h"

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/online/AccountManager.h"
#include "game/online/Backend.h"
#include "wire/Names.h"

namespace zt {
namespace {

using nlohmann::json;

const Registration<GameJoltManager> registration{"GameJoltManager"};

constexpr float kFirstPingSeconds = 1;
constexpr float kPingSeconds = 30;
constexpr int kBusyStatus = 500;
constexpr int kTrophyRetries = 5;

/// Null unless the answer both says that it is JSON and is.
json TreeOf(const WebRequest& request) {
    const bool isJson = Contains(request.ResponseHeader("Content-Type"), "application/json");
    return isJson ? Backend::Answer(request).Tree() : json();
}

bool IsSuccess(const json& tree) {
    // These endpoints send the string "true", so a JSON true does not count here, unlike in
    // Backend::Answer::Flag.
    return tree.contains("success") && tree.at("success") == "true";
}

Routine ListTrophies(std::function<void(const json&)> callback) {
    WebRequest request = Backend::Get("GameJolt/Achievements", {{"sessionId", AccountManager::sessionId}});
    request.SetHeader("Accept", "application/json");
    co_await request.Send();
    // The callback also runs after a failure, with null, and must be ready for that.
    callback(TreeOf(request));
}

}  // namespace

void GameJoltManager::Describe(Fields& fields) {
    fields.Optional("Username", &GameJoltManager::Username).Optional("Session", &GameJoltManager::Session);
}

void GameJoltManager::Create(const std::string& credentials) {
    const auto separator = credentials.find(wire::kLinkSeparator);
    // A second call changes nothing, and neither does a text without the separator. The first
    // separator splits the name from the token.
    if (Instance || separator == std::string::npos) return;
    auto& link = CreateObject("GameJolt Manager").Add<GameJoltManager>();
    link.Username = credentials.substr(0, separator);
    link.GameToken = credentials.substr(separator + wire::kLinkSeparator.size());
    Log::Info("[GameJolt Manager] User was logged in with GameJolt linked. Manager is now active.");
    if (AllowSessions) link.StartRoutine(link.OpenSession());
}

void GameJoltManager::Achieve(std::string achievementId) {
    if (!Instance)
        return Log::Error("[GameJolt Manager] Can't Achieve(achievementId) because instance hasn't been created.");
    Instance->StartRoutine(Instance->ReportTrophy(std::move(achievementId)));
}

void GameJoltManager::Achievements(std::function<void(const json&)> callback) {
    if (!Instance)
        return Log::Error("[GameJolt Manager] Can't Achievements(callback) because instance hasn't been created.");
    Instance->StartRoutine(ListTrophies(std::move(callback)));
}

void GameJoltManager::DestroyManager() {
    Destroy(object);
}

void GameJoltManager::Awake() {
    KeepFirst(*this, Instance);
}

void GameJoltManager::Update() {
    if (!Session || FetchingSessions) return;
    if (NextSessionPing > 0) {
        NextSessionPing -= Time::UnscaledDelta();
    } else {
        StartRoutine(Ping());
    }
}

void GameJoltManager::OnApplicationFocus(bool /*focused*/) {
    // If the last ping said "idle", a change of focus makes the next one due at once, so the new
    // status is not held back for up to 30 seconds.
    if (Session && CurrentGameJoltStatus == "idle") NextSessionPing = 0;
}

Routine GameJoltManager::OpenSession() {
    FetchingSessions = true;
    WebRequest request = Backend::Post("GameJolt/FreeSessionAPI/Open", {{"username", Username}, {"token", GameToken}});
    co_await request.Send();
    FetchingSessions = false;
    // If the opening fails, Session is false and Update sends no pings.
    Session = IsSuccess(TreeOf(request));
    if (Session) NextSessionPing = kFirstPingSeconds;
}

Routine GameJoltManager::Ping() {
    FetchingSessions = true;
    CurrentGameJoltStatus = Application::IsFocused() ? "active" : "idle";
    WebRequest request =
        Backend::Post("GameJolt/FreeSessionAPI/Ping",
                      {{"username", Username}, {"token", GameToken}, {"status", CurrentGameJoltStatus}});
    co_await request.Send();
    const json tree = TreeOf(request);
    FetchingSessions = false;
    Session = IsSuccess(tree);
    if (Session) {
        NextSessionPing = kPingSeconds;
    } else if (!tree.is_null()) {
        co_await OpenSession();
    }
}

Routine GameJoltManager::ReportTrophy(std::string achievementId) {
    while (true) {
        WebRequest request = Backend::Post(
            "GameJolt/Achievement", {{"achievementId", achievementId}, {"sessionId", AccountManager::sessionId}});
        co_await request.Send();
        // Only a status of 500 is retried. Counting from 0, a single report makes five retries at
        // most, which is six requests in all.
        if (request.Status() != kBusyStatus || Attempts >= kTrophyRetries) break;
        Log::Warning(format("Unable to achieve trophy due to server being busy - Retrying ({} out of 5)", ++Attempts));
    }
    // Reset after success and failure alike, so that the next trophy has all its retries.
    Attempts = 0;
}

}  // namespace zt
