/*
 * Takes the game from launch to its first scene behind a loading bar. LoadingScreen runs the steps
 * in turn: updates, an optional data reset, the device, a one-time welcome, the account, a launch
 * link and the scene itself. Steps that choose a scene write LOAD_TO_SCENE, so a later one
 * overrules an earlier one. Steps that open a box wait for DialogClosed, which the buttons satisfy
 * through Show. With InstantLoad set and no session to check, Awake loads the scene directly and
 * Start leaves the routine alone.
 */
#include "game/frontend/LoadingAccessories.h"

#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Platforms/ConsoleLogger.h"
#include "game/Platforms/CurrentDevice.h"
#include "game/core/ApplicationConfigure.h"
#include "game/core/InputManager.h"
#include "game/core/SceneLoader.h"
#include "game/core/Settings.h"
#include "game/core/VersionInput.h"
#include "game/core/console.h"
#include "game/frontend/SceneFlow.h"
#include "game/online/AccountManager.h"
#include "game/online/Backend.h"
#include "game/online/GameJoltManager.h"

namespace zt {
namespace {

const Registration<LoadingAccessories> registration{"LoadingAccessories"};

constexpr float kPatienceWithServer = 10;
// Limits how much text from outside reaches the dialogs, the log and the stored name.
constexpr int kLongestServerText = 200;
constexpr std::string_view kUpdateFailed = "Update Connection Failed";

struct Greeting {
    const char* mark;  ///< a setting that an earlier version left
    const char* title;
    const char* text;
};

// The order matters: the first entry whose mark is stored wins, so a player with several marks
// sees one greeting.
constexpr Greeting kGreetings[] = {
    {"UsedVolume", "Message from DEV",
     "Wow! It looks like you've been playing Zentrope for a while (since V1.2.2 at least). I want to say thank you for "
     "playing. I really appericate you playing for this long. Now go along and play the big V3 update!"},
    {"GameFirstUse", "Message",
     "Hi there! It looks like you're been playing since late-V1 or V2 Beta. I appericate you've been playing for that "
     "long. V3 has more content than V2, so go ahead and explore them all!"},
    {"GameFirstUse2", "WELCOME TO V3!",
     "You'll experience a bunch of content here. I worked hard on this for the final update. Now go play it."},
};

bool HasSessionToCheck() {
    return !ApplicationConfigure::IsOffline() && Settings::HasKey("AccountSession");
}

// Sets the default, so it has to run before the steps that may pick another scene.
void ChooseUsualScene() {
    LOAD_TO_SCENE = Settings::GetBool("Skip_Warning", false) ? "MainMenu" : "Warning";
}

void StoreAccount(const std::string& name, const std::string& session) {
    Settings::SetString("Account", name);
    Settings::SetString("AccountSession", session);
}

void ForgetAccount() {
    Settings::DeleteKey("Account");
    Settings::DeleteKey("AccountSession");
}

std::string UpdateFailureText(const WebRequest& request) {
    if (Contains(ToLower(request.ErrorText()), "ssl connection")) {
        return format(
            "We're unable to connect to the update server due to certificate verification problems. See {} for "
            "details.",
            Backend::PageAddress("site/help"));
    }
    // Shortened first and made literal afterwards, so that the cut cannot split what Literal adds
    // and the error's own characters are not read as markup.
    return format("Update Check Failed ({}): {}", request.ResultName(),
                  RichText::Literal(Left(request.ErrorText(), kLongestServerText)));
}

}  // namespace

void LoadingAccessories::Describe(Fields& fields) {
    using Self = LoadingAccessories;
    fields.Required("loadingText", &Self::loadingText).Required("loadingIcon", &Self::loadingIcon);
    fields.Required("slider", &Self::slider).Optional("GET_UPDATE_URL", &Self::GET_UPDATE_URL);
    fields.Required("dialog", &Self::dialog).Required("noticeDialog", &Self::noticeDialog);
    fields.Required("dialogTitle", &Self::dialogTitle).Required("dialogText", &Self::dialogText);
    fields.Required("updateDialog", &Self::updateDialog);
    fields.Required("updateTitle", &Self::updateTitle).Required("updateText", &Self::updateText);
    fields.Action("OK_Button", &Self::OK_Button).Action("UpdateOK_Button", &Self::UpdateOK_Button);
    fields.Action("GoToUpdate", &Self::GoToUpdate).Action("NoticeOK_Button", &Self::NoticeOK_Button);
    fields.Action("NoticeYes_Button", &Self::NoticeYes_Button);
}

void LoadingAccessories::Awake() {
    InstantLoad = Settings::GetBool("SkipUpdatesAndGaps", false);
    // A stored session still has to be validated, so when online it forces the full routine even
    // for players who skip the waits.
    skipped = InstantLoad && !HasSessionToCheck();
    if (!skipped) return;
    ChooseUsualScene();
    CheckAnyActivatedURLs();
    loadingIcon->SetActive(false);
    loadingText->object.SetActive(false);
    Scenes::Load(LOAD_TO_SCENE);
}

void LoadingAccessories::Start() {
    SetStatus("LoadingScreen()");
    // Awake has already asked for the scene when skipped is set; running the routine as well would
    // load it twice.
    if (!skipped) StartRoutine(LoadingScreen());
}

// Swings the bar while Progress is infinite. The timer climbs to 1, then sinks to 0 and turns
// again: a step from 0.99 to 1.01 flips INF_Forward, and it stays off until the timer is at or
// below 0. Turning the slider's direction as well makes the bar fill from the left and empty
// towards the right.
void LoadingAccessories::Update() {
    if (std::isfinite(Progress)) return;
    slider->direction = INF_Forward ? SliderDirection::LeftToRight : SliderDirection::RightToLeft;
    InfiniteTimer += INF_Forward ? Time::UnscaledDelta() : -Time::UnscaledDelta();
    INF_Forward = INF_Forward ? InfiniteTimer < 1 : InfiniteTimer <= 0;
    slider->SetValue(InfiniteTimer);
}

// A finite value stops the swinging in Update, which may have left the slider running right to
// left; kInfinity hands the bar over to Update.
void LoadingAccessories::SetProgress(float progress) {
    Progress = progress;
    slider->direction = SliderDirection::LeftToRight;
    slider->SetValue(progress);
}

void LoadingAccessories::ShowDialog(const std::string& title, const std::string& text) {
    dialogTitle->text = title;
    dialogText->text = text;
    Show(*dialog, true);
}

void LoadingAccessories::GoToUpdate() {
    Show(*updateDialog, false);
    ApplicationConfigure::openUrlTo(Backend::PageAddress("site/zentrope-download?rtm=update"));
}

void LoadingAccessories::NoticeYes_Button() {
    Show(*noticeDialog, false);
    // WelcomeToThisVersion sets its scene before it opens this box, so the choice made here
    // stands. Without a Logon scene the earlier choice remains.
    if (Scenes::Exists("Logon")) LOAD_TO_SCENE = "Logon";
}

// One flag serves the three boxes, so they must be shown one at a time: closing one ends the wait
// for whichever is open.
void LoadingAccessories::Show(Animator& box, bool shown) {
    box.SetBool("Shown", shown);
    dialog_shown = shown;
}

void LoadingAccessories::SetStatus(const std::string& status) {
    loadingText->text = status;
}

// Over at once when no box is open, so callers can wait without knowing whether one was shown.
Wait LoadingAccessories::DialogClosed() const {
    return Until([this] { return !dialog_shown; });
}

Wait LoadingAccessories::Gap(float seconds) const {
    return InstantLoad ? Wait{.alreadyOver = true} : RealSeconds(seconds);
}

// The number is rounded to the nearest: 3 for the first half second, 2 and 1 for a second each,
// then 0 for the last half. The lambda refers to status, which lives in this routine until the
// tween is over.
Routine LoadingAccessories::CountDown(std::string status) {
    constexpr float kSeconds = 3;
    co_await RealTween(kSeconds,
                       [&](float done) { SetStatus(format("{} ({})", status, RoundToInt(kSeconds * (1 - done)))); });
}

Routine LoadingAccessories::LoadingScreen() {
    SetStatus("Checking for online connection");
    ChooseUsualScene();
    if (!InstantLoad) co_await CheckForUpdates();

    // Looked at once, after the update check; keys let go before then have no effect.
    if (Input::IsHeld(Key::LeftControl) && Input::IsHeld(Key::R)) {
        Preferences::DeleteAll();
        co_await CountDown("Data reset");
    }

    SetStatus("Starting input system");
    if (!InstantLoad) co_await DeviceChecker();
    if (!Settings::HasKey("GameFirstUse3")) co_await WelcomeToThisVersion();

    SetStatus("Checking for available optimization");
    co_await Gap(0.1f);
    SetStatus("Checking account");
    if (HasSessionToCheck()) co_await AccountChecking();
    // Comes after the welcome and the account, so that a launch link overrules the scene they
    // settled on.
    CheckAnyActivatedURLs();
    SetStatus("Preparing to load level assets");
    co_await Gap(0.3f);
    co_await LoadNextScene();
}

Routine LoadingAccessories::CheckForUpdates() {
    SetStatus("Checking for the latest update");
    // Being offline is no error here: the step ends without a dialog.
    if (ApplicationConfigure::IsOffline()) co_return;
    WebRequest request = Backend::Get(GET_UPDATE_URL);
    request.SetTimeout(kPatienceWithServer);
    co_await request.Send();
    if (!request.Succeeded()) {
        console::error("Connection to update URL failed: " + request.ErrorText());
        ShowDialog(std::string(kUpdateFailed), UpdateFailureText(request));
    } else if (const std::optional<Version> latest = Version::Parse(request.Text())) {
        CompareVersions(*latest);
    } else {
        console::error("Failed to parse version text: " + request.ErrorText());
        ShowDialog(std::string(kUpdateFailed), "Update Check Failed: Failed to parse response from the server");
    }
    // Holds up the loading while a box is open, whether it reports a failure or offers an update.
    // Equal versions open none, and the wait passes.
    co_await DialogClosed();
}

void LoadingAccessories::CompareVersions(const Version& latest) {
    const Version& own = VersionInput::currentVersion;
    const auto offer = [this](const std::string& title, const std::string& text) {
        updateTitle->text = title;
        updateText->text = text;
        Show(*updateDialog, true);
    };
    // Compares major, then minor, then build as numbers, so 3.10.0 is newer than 3.9.5.
    const auto order = std::tie(latest.major, latest.minor, latest.build) <=> std::tie(own.major, own.minor, own.build);
    if (std::is_eq(order)) return;
    // The player's version is ahead of the released one.
    if (std::is_lt(order)) {
        ShowDialog(
            "Beta Testing V" + own.ToString(),
            "You are currently playing the FINAL beta version of Quorvel Zentrope V3! Please report any bugs and "
            "broken features. The latest release version was v" +
                latest.ToString());
    } else if (latest.major > own.major) {
        offer("V3 is finally available!",
              format("The long awaited update is here! You have version {}. GO DOWNLOAD THE NEW UPDATE!",
                     own.ToString()));
    } else if (latest.minor > own.minor) {
        offer(
            "A minor update is available!",
            format(
                "A new minor update (V{}) is available with minor features and bugfixes. You have version {}. Download "
                "the new update with minor features.",
                latest.ToString(), own.ToString()));
    } else {
        // Major and minor are equal by now, so the build alone is higher, as with 3.1.5 for a
        // player on 3.1.4.
        offer("A update is available!", format("A new patch is now available (V{}). You have version {}. If you "
                                               "experienced any bugs, download the new "
                                               "patch now!",
                                               latest.ToString(), own.ToString()));
    }
}

Routine LoadingAccessories::DeviceChecker() {
    const std::string_view platform = NameOf(CurrentDevice::CurrentPlatform());
    ConsoleLogger::Log(format("Starting input system on {}", platform));
    SetStatus(format("Device: {}", platform));
    co_await Gap(0.09f);
}

Routine LoadingAccessories::WelcomeToThisVersion() {
    // Written before the waits, so that quitting while a box is open does not bring the welcome
    // back. It is not one of the marks in kGreetings and cannot affect the search below.
    Settings::SetString("GameFirstUse3", "_");
    if (!Application::IsFocused()) SetStatus("Waiting for focus");
    // Keeps the boxes from opening while the player is in another window.
    co_await Until(Application::IsFocused);
    const auto* greeting =
        std::ranges::find_if(kGreetings, [](const Greeting& one) { return Settings::HasKey(one.mark); });
    if (greeting != std::end(kGreetings)) ShowDialog(greeting->title, greeting->text);
    // The notice below shares the flag with this box, so the greeting has to be closed first.
    co_await DialogClosed();

    // Overrules Skip_Warning for this one start; NoticeYes_Button may still replace it.
    LOAD_TO_SCENE = "Warning";
    for (const char* key : {"NoQuiz", "FarmBestTime", "FarmBestScore", "HighBooks", "HighCampScore"})
        Settings::DeleteKey(key);
    // Has to be asked before ForgetAccount deletes the key. With the session gone as well,
    // LoadingScreen then passes over the account check.
    if (Settings::HasKey("Account")) Show(*noticeDialog, true);
    ForgetAccount();
    co_await DialogClosed();
}

/// The stored account is forgotten only once the check has failed, so that quitting in the middle of it loses nothing.
Routine LoadingAccessories::AccountChecking() {
    // Two retries make three attempts in all.
    constexpr std::array kRetries{"Re-attempting to connect", "Re-attempting one more time"};
    const std::string session = Settings::GetString("AccountSession", "");
    for (size_t attempts = 0; Settings::HasKey("Account"); ++attempts) {
        SetStatus("Connecting to your account");
        WebRequest request = Backend::Get("validateSession", {{"id", session}, {"gjinfo", "1"}});
        request.SetTimeout(kPatienceWithServer);
        co_await request.Send();
        const Backend::Answer answer(request);
        if (answer.Flag("valid")) {
            const std::string name = Left(answer.Text("username"), kLongestServerText);
            // Stores the name the server gave, which replaces the one kept from last time.
            StoreAccount(name, session);
            GameJoltManager::Create(answer.Text("gamejolt"));
            AccountManager::SetData_LoadingManager(name, session);
            break;
        }
        // An answer without an error text counts as a failed connection, which is not tried again.
        const std::string error = Left(answer.Text("error", "Server connection failed"), kLongestServerText);
        // The session is masked in case the server's message repeats it, so that it does not end
        // up in the log.
        console::error(Replace(error, session, "***"));
        const bool busy = error == "Servers are too busy!";
        // Only a busy server earns another try. Attempts 0 and 1 go on to the retry texts, and a
        // third busy answer, with attempts at 2, gives up; this also keeps the index below in
        // range.
        if (!busy || attempts >= kRetries.size()) {
            ForgetAccount();
            co_await CountDown(busy ? "Servers too busy, login later" : "Login failed");
            // Skips the profile, while the loading itself goes on without an account.
            co_return;
        }
        co_await CountDown(kRetries.at(attempts));
    }
    SetStatus("Downloading profile");
    co_await AccountManager::WaitGetProfile().Finished();
}

void LoadingAccessories::CheckAnyActivatedURLs() {
    // The link is taken first, even where the scene to handle it does not exist.
    if (InputManager::TakeLaunchLink(Application::StartOptions().launchLink) && Scenes::Exists("MM_Connect")) {
        LOAD_TO_SCENE = "MM_Connect";
    }
}

Routine LoadingAccessories::LoadNextScene() {
    const SceneLoad load = Scenes::LoadAsync(LOAD_TO_SCENE);
    // Holds the loaded scene back, so that it cannot appear before the bar is full and the last
    // gap is over. The loop below relies on Fraction reaching 1 while the scene is held.
    load.AllowActivation(false);
    do {
        SetProgress(load.Fraction());
        // Rounded up: a fraction of 0.421 reads 43%.
        SetStatus(format("Loading level assets ({}%)", CeilToInt(Progress * 100)));
        co_await NextFrame();
    } while (Progress < 1);
    // Starts the swinging bar in Update for the rest of the wait.
    SetProgress(kInfinity);
    SetStatus(SceneLoader::GetRandomText());
    co_await Gap(0.8f);
    load.AllowActivation(true);
}

}  // namespace zt
