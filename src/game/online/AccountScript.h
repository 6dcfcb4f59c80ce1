#pragma once

#include "engine/scene/Component.h"

namespace zt {

class Button;
class CanvasGroup;
class Text;
class TextField;
class WebRequest;
namespace Backend {
class Answer;
}

/// The login and registration screen. A login leads on to `LOAD_TO_SCENE`.
class AccountScript : public Component {
public:
    static inline Ref<AccountScript> script;

    Ref<TextField> username, password;
    Ref<TextField> GJRegister1, GJRegister2;
    Ref<Object> load, sceneLoad, failure, websiteDialog;
    Ref<Text> failureText, websitetext;
    Ref<Button> RetryButton, GameJoltButton;
    Ref<CanvasGroup> controls;
    bool LoggingWithGameJolt = false;
    bool busy = false;

    static void Describe(Fields& fields);
    void Awake() override;
    void Update() override;

    void Logon();
    void Register();
    void ToggleGameJoltLogin();
    /// Asks first. The page is one of the backend's site, as `Backend::PageAddress` takes it.
    void GoToWebsite(const std::string& page);
    void GoToSite();
    /// Goes on without an account.
    static void Leave();
    /// Signs in with a stored session.
    Routine logonFromLaunchProcess(std::string user, std::string sessionId);

private:
    Routine LogIn(std::string user, std::string secret);
    Routine CreateSession(std::string credentials);
    Routine SendRegistration(std::string user, std::string token);
    void FailLaunchLogin(const WebRequest& request, const std::string& user, const std::string& sessionId);
    void SignIn(const std::string& name, const std::string& sessionId);

    // These show the failure, and say whether there was one.

    bool FailsToAnswer(const WebRequest& request, const Backend::Answer& answer);
    bool FailsToPost(const WebRequest& request, const Backend::Answer& answer);

    void ShowLoading();
    void ShowFailure(const std::string& text);
    void ShowFailureRetry(const std::string& text, std::function<void()> retry);

    std::string urlTo;
};

}  // namespace zt
