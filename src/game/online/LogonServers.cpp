/*
 * Asks the backend whether the community service is available and shows one of three panels
 * accordingly. Check starts AskStatus, which ends in the failure panel, in the login form or, when
 * both account keys are stored, in ConnectAccount, which passes the sign-in on to AccountScript.
 */
#include "game/online/LogonServers.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "game/core/ApplicationConfigure.h"
#include "game/core/InputManager.h"
#include "game/core/Settings.h"
#include "game/core/VersionInput.h"
#include "game/core/console.h"
#include "game/online/AccountScript.h"
#include "game/online/Backend.h"

namespace zt {
namespace {

const Registration<LogonServers> registration{"LogonServers"};

constexpr float kErrorSeconds = 5;
constexpr float kMessageSeconds = 15;
constexpr int kLongestMessage = 300;

// Prefers the message in a readable answer, then the raw body, then a fixed sentence when the body
// is empty.
std::string MessageOf(const WebRequest& request, const Backend::Answer& answer) {
    if (answer.IsReadable()) return answer.Text("message");
    return request.Text().empty() ? "Unable to check the status of Zentrope Community." : request.Text();
}

}  // namespace

void LogonServers::Describe(Fields& fields) {
    using Self = LogonServers;
    fields.Required("connection", &Self::connection).Required("failure", &Self::failure);
    fields.Required("logonScreen", &Self::logonScreen).Action("Check", &Self::Check);
}

void LogonServers::Check() {
    StopAllRoutines();
    if (ApplicationConfigure::IsOffline()) return Show(*failure);
    StartRoutine(AskStatus());
}

void LogonServers::ConnectAccount(const std::string& user, const std::string& sessionId) {
    ShowStatus("Connecting account");
    // The stored keys go before the sign-in starts, so a later Check shows the form unless they
    // have been written again.
    Settings::DeleteKey("Account");
    Settings::DeleteKey("AccountSession");
    // The routine runs on AccountScript, so StopAllRoutines in Check does not end it.
    AccountScript::script->StartRoutine(AccountScript::script->logonFromLaunchProcess(user, sessionId));
}

Routine LogonServers::AskStatus() {
    ShowStatus("Connecting to server");
    WebRequest request = Backend::Get("zentropeCommunityStatus", {{"v", VersionInput::currentVersion.ToString()}});
    co_await request.Send();
    // An unanswered request raises this popup but does not end the routine; the Flag test below
    // still decides what is shown.
    if (!request.WasAnswered()) InputManager::DisplayException(Error(request.ErrorText()), kErrorSeconds);
    const Backend::Answer answer(request);
    if (!answer.IsReadable()) console::error(answer.Failure());
    const std::string message = Left(MessageOf(request, answer), kLongestMessage);
    if (!answer.Flag("available")) {
        InputManager::DisplayException(Error(message), kMessageSeconds);
        co_return Show(*failure);
    }

    console::log(message);
    if (!Settings::HasKey("Account") || !Settings::HasKey("AccountSession")) co_return ShowForm();
    ConnectAccount(Settings::GetString("Account", ""), Settings::GetString("AccountSession", ""));
}

void LogonServers::Show(const Object& panel) {
    // Compares by identity, so the panel passed in has to be one of the three; another object
    // would hide them all.
    for (const Ref<Object>& other : {connection, failure, logonScreen}) other->SetActive(other == &panel);
}

void LogonServers::ShowStatus(std::string status) {
    Show(*connection);
    connection->GetInChildren<Text>()->text = std::move(status);
}

}  // namespace zt
