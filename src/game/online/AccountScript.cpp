/*
 * Takes a player from typed or stored credentials to a saved session, and then on to the scene in
 * LOAD_TO_SCENE. A typed login runs LogIn, which trades the credentials for a text that
 * CreateSession turns into a session. A stored session is only checked, by logonFromLaunchProcess.
 * Both routes end in SignIn and Leave. The flag busy spans a typed login or a registration from
 * the button press to its outcome, so a path that ends without clearing it would block the form
 * for good.
 */
#include "game/online/AccountScript.h"

#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/core/ApplicationConfigure.h"
#include "game/core/InputManager.h"
#include "game/core/Settings.h"
#include "game/core/console.h"
#include "game/frontend/SceneFlow.h"
#include "game/online/AccountManager.h"
#include "game/online/Backend.h"
#include "game/online/GameJoltManager.h"
#include "game/online/LogonServers.h"
#include "wire/Names.h"
#include "wire/Secrets.h"

namespace zt {
namespace {

const Registration<AccountScript> registration{"AccountScript"};

constexpr int kNotFound = 404;
constexpr float kBriefPopup = 5;
constexpr float kWelcomePopup = 10;
constexpr float kErrorPopup = 15;
constexpr float kUnreadablePopup = 20;
constexpr std::string_view kDefaultError =
    "Uh oh! Servers are too busy right now. Please login again. If it still fails, wait a bit before retrying.";

/// An absent "error" means a busy server, and one that is null defers to "message". A server may quote the request.
std::string ErrorOf(const Backend::Answer& answer) {
    // An answer of {"error": null, "message": "Bad token"} gives "Bad token". One without "error"
    // gives kDefaultError, whose words "servers are too busy" also steer LogIn and CreateSession
    // to their retry branches.
    const bool isNull = answer.Tree().contains("error") && answer.Tree().at("error").is_null();
    return wire::MaskSecrets(isNull ? answer.Text("message") : answer.Error(kDefaultError));
}

std::string WithStatus(std::string_view text, const WebRequest& request) {
    return format("{} (Status Code: {})", text, request.Status());
}

void LogRefusal(std::string_view server, const WebRequest& request, std::string_view error) {
    console::error(
        format("{} responded an error: (Server responded a code of {}) Error: {}", server, request.Status(), error));
}

void LogNoConnection(const WebRequest& request) {
    console::error(format("Server could not connect: ({})", request.ErrorText()));
}

}  // namespace

void AccountScript::Describe(Fields& fields) {
    using Self = AccountScript;
    fields.Required("username", &Self::username).Required("password", &Self::password);
    fields.Required("GJRegister1", &Self::GJRegister1).Required("GJRegister2", &Self::GJRegister2);
    fields.Required("load", &Self::load).Required("sceneLoad", &Self::sceneLoad).Required("controls", &Self::controls);
    fields.Required("failure", &Self::failure).Required("failureText", &Self::failureText);
    fields.Required("RetryButton", &Self::RetryButton).Required("GameJoltButton", &Self::GameJoltButton);
    fields.Required("websiteDialog", &Self::websiteDialog).Required("websitetext", &Self::websitetext);
    fields.State("busy", &Self::busy).State("LoggingWithGameJolt", &Self::LoggingWithGameJolt);
    fields.Action("Logon", &Self::Logon).Action("Register", &Self::Register).Action("Leave", &Self::Leave);
    fields.Action("ToggleGameJoltLogin", &Self::ToggleGameJoltLogin);
    fields.Action("GoToWebsite", &Self::GoToWebsite).Action("GoToSite", &Self::GoToSite);
}

void AccountScript::Awake() {
    script = *this;
    // Leave loads LOAD_TO_SCENE, so a target of "Logon" would send a player who has just signed in
    // back to the login scene.
    if (LOAD_TO_SCENE == "Logon") LOAD_TO_SCENE = "Warning";
}

void AccountScript::Update() {
    // Return counts only while the username field is active. Pressing it again during a login does
    // nothing, because Logon checks busy.
    if (username->object.IsActive() && Input::WentDown(Key::Return)) Logon();
}

void AccountScript::Logon() {
    // The exchange sets busy and yields its old value, so only the first of several presses starts
    // a routine. The field values are passed as copies, and later typing does not alter a login
    // under way.
    if (!std::exchange(busy, true)) StartRoutine(LogIn(username->Value(), password->Value()));
}

void AccountScript::Register() {
    if (!std::exchange(busy, true)) StartRoutine(SendRegistration(GJRegister1->Value(), GJRegister2->Value()));
}

void AccountScript::ToggleGameJoltLogin() {
    // The switch empties both fields and changes what Logon will send, so it has to wait until the
    // running request has ended.
    if (busy) return;
    // The flag is flipped first, and linked holds the new value, so the labels below describe the
    // mode just entered.
    const bool linked = LoggingWithGameJolt = !LoggingWithGameJolt;
    username->SetValue("");
    password->SetValue("");
    GameJoltButton->object.GetInChildren<Text>()->text = linked ? "Exit GameJolt Login" : "Login with GameJolt";
    username->placeholder->text = linked ? "GameJolt Username" : "Username";
    password->placeholder->text = linked ? "Account Game Token" : "Password";
}

void AccountScript::GoToWebsite(const std::string& page) {
    // The address is kept so that GoToSite opens exactly the one the dialog has shown.
    urlTo = Backend::PageAddress(page);
    websitetext->text = format("This button is trying to open a website:\n{}\n\nGo to website?", urlTo);
    websiteDialog->SetActive(true);
}

void AccountScript::GoToSite() {
    websiteDialog->SetActive(false);
    ApplicationConfigure::openUrlTo(urlTo);
}

void AccountScript::Leave() {
    Scenes::Load(LOAD_TO_SCENE);
}

Routine AccountScript::LogIn(std::string user, std::string secret) {
    // The mode chooses both the endpoint and the form of the secret. A GameJolt token goes as it
    // was entered, while an account password is sent only as its digest.
    WebRequest request =
        LoggingWithGameJolt
            ? Backend::Get("GameJolt/Authentication/Login", {{"username", user}, {"token", secret}})
            : Backend::Get("loginAccount", {{"username", user}, {"hash", wire::PasswordDigest(secret)}});
    console::log("Verifying details...");
    ShowLoading();
    co_await request.Send();
    const Backend::Answer answer(request);
    // The check has already shown the failure and cleared busy through ShowFailure, so nothing is
    // left to do here.
    if (FailsToAnswer(request, answer)) co_return;
    // busy stays set across this handover, and CreateSession becomes responsible for clearing it.
    if (answer.Flag("success")) co_return co_await CreateSession(answer.Text("toSessionCreate"));

    const std::string error = ErrorOf(answer);
    // Lower case lets "Too Busy" match as well. The retry goes through Logon, which reads the
    // fields and the mode again, so corrections made after the failure are used.
    if (Contains(ToLower(error), "too busy")) {
        ShowFailureRetry(WithStatus(error, request), [this] { Logon(); });
    } else {
        ShowFailure(WithStatus(error, request));
    }
    LogRefusal("Server", request, error);
}

Routine AccountScript::CreateSession(std::string credentials) {
    console::log("Creating session...");
    controls->interactable = false;
    WebRequest request =
        Backend::Post("createSession", {{"credentials", credentials}, {"sIF", "Zentrope Application"}});
    co_await request.Send();
    // The controls come back before any of the outcomes is handled. Done later, the early return
    // below would leave the player with a form that cannot be used.
    controls->interactable = true;
    const Backend::Answer answer(request);
    if (FailsToPost(request, answer)) co_return;

    const bool success = answer.Flag("success");
    const std::string error = ErrorOf(answer);
    // Success alone is not enough: without a session ID there is nothing to store, so that case is
    // reported as a failure in the next branch.
    if (success && !answer.Text("sessionId").empty()) {
        SignIn(answer.Text("username"), answer.Text("sessionId"));
        // busy is still set during this pause, so Return cannot start a second login before the
        // scene changes.
        co_await RealSeconds(1);
        Leave();
        busy = false;
    } else if (success) {
        ShowFailure(WithStatus("The request succeeded, but the session ID wasn't received from the server.", request));
        InputManager::DisplayException(Error("Request succeeded, but returned no data."), kErrorPopup);
        console::error("Session Server returned no data.");
    } else if (Contains(ToLower(error), "servers are too busy")) {
        // The retry starts over from Logon, not from this routine, and so obtains a new
        // credentials text instead of sending the old one again.
        ShowFailureRetry(error, [this] { Logon(); });
    } else {
        ShowFailure(WithStatus("Could not create session at this time. Please try again later.", request));
        InputManager::DisplayException(Error(error), kErrorPopup);
        LogRefusal("Session Server", request, error);
    }
}

Routine AccountScript::SendRegistration(std::string user, std::string token) {
    ShowLoading();
    WebRequest request = Backend::Post("GameJolt/Authentication/Register", {{"username", user}, {"token", token}});
    co_await request.Send();
    const Backend::Answer answer(request);
    if (FailsToPost(request, answer)) co_return;
    // Registration does not sign the player in. busy is cleared on success too, since the player
    // must now go back and log in by hand.
    busy = false;
    if (answer.Flag("success")) {
        load->SetActive(false);
        InputManager::DisplayEvent("Your account was successfully created. GO BACK to the login screen and LOGIN!",
                                   kWelcomePopup, &EventMessage::Disappear);
    } else {
        const std::string message = answer.Text("message", answer.Error());
        ShowFailure(WithStatus(message, request));
        LogRefusal("Server", request, message);
    }
}

Routine AccountScript::logonFromLaunchProcess(std::string user, std::string sessionId) {
    WebRequest request = Backend::Get("validateSession", {{"id", sessionId}, {"gjinfo", "1"}});
    co_await request.Send();
    const Backend::Answer answer(request);
    // An answer that could not be read has no fields, so "valid" reads as false. Lost connections,
    // unreadable answers and refused sessions therefore all reach FailLaunchLogin, which tells
    // them apart.
    if (!answer.Flag("valid")) co_return FailLaunchLogin(request, user, sessionId);
    // For an account without a GameJolt link the text holds no separator, and Create then returns
    // without making a manager.
    GameJoltManager::Create(answer.Text("gamejolt"));
    SignIn(answer.Text("username"), sessionId);
    Leave();
}

void AccountScript::FailLaunchLogin(const WebRequest& request, const std::string& user, const std::string& sessionId) {
    const Ref<LogonServers> servers = Find<LogonServers>();
    servers->ShowForm();
    // AccountUI takes the key "Account" as the sign that a player is signed in, so it must not
    // outlive a session that was not accepted. The retry below works from its own copies of the
    // name and the session.
    Settings::DeleteKey("Account");
    Settings::DeleteKey("AccountSession");

    // The error is shown, logged or compared below, and the server may have quoted the session in
    // it. It is blanked here once, ahead of all those uses.
    const std::string error = Replace(ErrorOf(Backend::Answer(request)), sessionId, "***");
    if (!request.WasAnswered()) {
        ShowFailure("No internet connection. Please connect to internet to login.");
        LogNoConnection(request);
        InputManager::DisplayException(Error(request.ErrorText()), kBriefPopup);
    } else if (error == wire::kBusyText) {
        // The capture copies user and sessionId, which are references here. The button may be
        // pressed long after the routine that owns the strings has finished.
        ShowFailureRetry("Servers are too busy right now. You'll have to login again.", [=, this] {
            failure->SetActive(false);
            servers->ConnectAccount(user, sessionId);
        });
    } else {
        ShowFailure(
            "Could not connect to your account. Your session may have expired. Please login again to reconnect.");
        console::error(
            format("Server could not connect: (Server responded a code of {}): {}", request.Status(), error));
        InputManager::DisplayException(Error(error), kBriefPopup);
    }
}

// Writes the session both to the settings, where it lasts, and to AccountManager for the running
// game. It shows the loading object but does not change the scene; the callers do that through
// Leave.
void AccountScript::SignIn(const std::string& name, const std::string& sessionId) {
    Settings::SetString("Account", name);
    Settings::SetString("AccountSession", sessionId);
    AccountManager::SetData(name, sessionId);
    sceneLoad->SetActive(true);
}

// True means that the player has been told and busy is cleared, so the caller should just return.
// A readable answer that refuses the request gives false, and the caller handles the refusal.
bool AccountScript::FailsToAnswer(const WebRequest& request, const Backend::Answer& answer) {
    if (!request.WasAnswered()) {
        ShowFailure(format("Could not connect to website. ({})", request.ErrorText()));
        LogNoConnection(request);
        return true;
    }
    if (answer.IsReadable()) return false;
    // The whole answer is not logged, since it may hold the credentials or the session.
    const std::string why = wire::MaskSecrets(answer.Failure());
    ShowFailure(why);
    InputManager::DisplayException(Error(why), kUnreadablePopup);
    console::error(why);
    return true;
}

bool AccountScript::FailsToPost(const WebRequest& request, const Backend::Answer& answer) {
    // A 404 is judged by its status before the body is looked at. Otherwise a missing endpoint
    // that sends a web page would be reported as an unreadable answer.
    if (request.Status() != kNotFound) return FailsToAnswer(request, answer);
    ShowFailure(WithStatus("An error occurred while creating session. Contact Oskaro about this issue.", request));
    InputManager::DisplayException(Error("POST Request cannot be performed since the POST page doesn't exist."),
                                   kBriefPopup);
    LogRefusal("Session Server", request, request.ErrorText());
    return true;
}

void AccountScript::ShowLoading() {
    load->SetActive(true);
    failure->SetActive(false);
}

// Returns the form to a state where the player can try again: busy is cleared, and a retry button
// left from an earlier failure is hidden.
void AccountScript::ShowFailure(const std::string& text) {
    load->SetActive(false);
    failure->SetActive(true);
    failureText->text = text;
    RetryButton->object.SetActive(false);
    busy = false;
}

void AccountScript::ShowFailureRetry(const std::string& text, std::function<void()> retry) {
    // This has to come first, since it hides the button that the next line shows.
    ShowFailure(text);
    RetryButton->object.SetActive(true);
    // Without this, a second busy answer would leave two listeners, and one press would run both
    // retries.
    RetryButton->onClick.RemoveAllListeners();
    RetryButton->onClick.AddListener(*this, std::move(retry));
}

}  // namespace zt
