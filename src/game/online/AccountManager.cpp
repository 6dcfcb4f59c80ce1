/*
 * Signs the player in and out against the backend, fetches profile pictures and tags, and keeps
 * the coin balances of device and account in step. Static entry points start coroutines on the
 * object in `instance`, which await a request and then update the static fields. Coin traffic is
 * ordered through two handles: a write in `coinWrite` waits for the write before it, the sender in
 * `coinSender` first waits for the latest write, and a read waits for both. Signing out clears the
 * fields in memory and the stored session alike.
 */
#include "game/online/AccountManager.h"

#include <nlohmann/json.hpp>

#include "engine/base/Strings.h"
#include "engine/render/Picture.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/core/ApplicationConfigure.h"
#include "game/core/CoinSaveSystem.h"
#include "game/core/InputManager.h"
#include "game/core/Settings.h"
#include "game/core/console.h"
#include "game/online/Backend.h"
#include "game/online/GameJoltManager.h"
#include "wire/Names.h"
#include "wire/Shop.h"

namespace zt {
namespace {

const Registration<AccountManager> registration{"AccountManager"};

constexpr const char* kLogPrefix = "[Account Manager] ";
constexpr float kErrorPopupSeconds = 5;
constexpr float kCoinWriteSeconds = 15;
constexpr float kFirstResendSeconds = 2;
// The wait doubles after each failed try up to this limit: 2, 4, 8, 16, then 30 seconds from there
// on.
constexpr float kLongestResendSeconds = 30;
constexpr int kStatusOk = 200;
constexpr int kStatusBadRequest = 400;
constexpr int kStatusUnauthorized = 401;
constexpr int kMaxPictureBytes = 4 << 20;
constexpr int kMaxPictureSide = 2048;

// Callers that change state ask for the object first, so that the throw comes before anything is
// stored or cleared.
AccountManager& TheManager() {
    if (!AccountManager::instance) throw Error("Instance has not been created.");
    return *AccountManager::instance;
}

void Report(const std::string& failure) {
    AccountManager::LogException(Error(failure));
}

std::string StoredSession() {
    return Settings::GetString("AccountSession", "");
}

/// Holds `RetrievingProfilePicture` up to every end of a fetch, even one that is cut off by a restart.
struct ProfileFetch {
    ProfileFetch() { AccountManager::RetrievingProfilePicture = true; }
    ProfileFetch(const ProfileFetch&) = delete;
    ProfileFetch& operator=(const ProfileFetch&) = delete;
    ~ProfileFetch() { AccountManager::RetrievingProfilePicture = false; }
};

void ReportProfileError(const std::string& name, int status, const std::string& error) {
    Report(format("Unable to receive profile picture of {} (Error Code {}): {}", name, status, error));
}

// An own picture that is already loaded stays in use, so that case is only logged; the other two
// also show the error popup.
void ReportMissingProfile(const std::string& name, bool own) {
    if (!own) {
        Report(name + "'s profile picture will remain blank at this time.");
    } else if (AccountManager::userProfile) {
        AccountManager::LogError("Unable to update the user's profile picture at this time.");
    } else {
        Report("We can't receive your profile picture right now. We'll try again when you come to this screen again.");
    }
}

// Turns a decoding error into null, so that `DownloadPicture` can report it in words meant for the
// player.
PictureRef DecodeOrNone(const std::string& name, std::string bytes) {
    try {
        return Picture::Decode(name, std::move(bytes), kMaxPictureSide);
    } catch (const Error&) {
        return nullptr;
    }
}

/// None after a failure, which it reports.
Task<PictureRef> DownloadPicture(std::string name, std::string address) {
    using enum WebRequest::Result;
    WebRequest request = WebRequest::Get(std::move(address));
    request.SetMaxBytes(kMaxPictureBytes);
    co_await request.Send();
    if (request.GetResult() == ConnectionError) {
        Report(Backend::FailureText(request));
    } else if (request.GetResult() == ProtocolError) {
        Report(format("Error while sending request to {} | {}", request.Address(), request.ErrorText()));
    } else if (request.Succeeded() && request.Status() != kStatusOk) {
        // A success other than 200, such as 204, is reported by its status and never reaches the
        // decoder.
        ReportProfileError(name, request.Status(), "The answer is not a picture.");
    } else if (const PictureRef picture = DecodeOrNone(name, request.Text())) {
        co_return picture;
    } else {
        Report("The recipient's profile picture is .webp, or a file that's not supported!");
    }
    co_return nullptr;
}

}  // namespace

void AccountManager::Awake() {
    if (KeepFirst(*this, instance)) Log("Initialized.");
}

// The fields are static and would outlive the object, so they are emptied by hand. Unlike
// `ClearData`, this leaves the stored account and session in the settings.
void AccountManager::OnApplicationQuit() {
    Forget();
    LatestGotProfilePicture = nullptr;
    LatestUserTag.clear();
}

// While nobody is signed in the name is empty, which `FetchProfile` takes as a request for the
// default picture.
RoutineHandle AccountManager::WaitGetProfile() {
    AccountManager& manager = TheManager();
    return manager.StartRoutine(manager.FetchProfile(userName));
}

void AccountManager::GetLatestProfile() {
    WaitGetProfile();
}

void AccountManager::GetProfilePicture(std::string name) {
    AccountManager& manager = TheManager();
    manager.StartRoutine(manager.FetchProfile(std::move(name)));
}

void AccountManager::SetData(std::string name, std::string session) {
    AccountManager& manager = TheManager();
    userName = std::move(name);
    sessionId = std::move(session);
    manager.StartRoutine(Validate(sessionId, false));
    Log("Data has been received. Validating session...");
}

// Storing the name and session does not need the object. Only the coin sender does, and without
// this check `SendCoinChanges` would log an error.
void AccountManager::SetData_LoadingManager(std::string name, std::string session) {
    Log("Session was validated by the Loading Manager.");
    userName = std::move(name);
    sessionId = std::move(session);
    if (instance) SendCoinChanges();
}

void AccountManager::ClearData() {
    // Called only for its throw: without the object neither the fields nor the stored session are
    // touched.
    TheManager();
    Forget();
    Settings::DeleteKey("Account");
    Settings::DeleteKey("AccountSession");
    if (GameJoltManager::Instance) GameJoltManager::Instance->DestroyManager();
}

void AccountManager::LogoutSession() {
    AccountManager& manager = TheManager();
    Log("Deleting session...");
    manager.StartRoutine(Logout(sessionId));
}

void AccountManager::SetCoins(int balance, std::function<void()> onCompleted) {
    if (!instance) return console::error("Restart the game to sync coins.");
    // The new write receives the handle of the previous one before its own replaces it. Three
    // quick calls therefore form a chain, the third waiting for the second and the second for the
    // first.
    instance->coinWrite = instance->StartRoutine(WriteCoins(balance, instance->coinWrite, std::move(onCompleted)));
}

// Without the object the callback runs at once, so that its caller is not left waiting. Otherwise
// it is queued, and a sender that is already running serves it too; a second sender is not started
// beside it.
void AccountManager::SendCoinChanges(std::function<void()> afterTry) {
    if (!instance) {
        console::error("Restart the game to sync coins.");
        if (afterTry) afterTry();
        return;
    }
    if (afterTry) afterCoinTry.push_back(std::move(afterTry));
    // A new change is tried at once, even while the sender waits to send an older one again.
    resendNow = true;
    if (!instance->coinSender.IsRunning()) instance->coinSender = instance->StartRoutine(instance->SendChanges());
}

void AccountManager::Log(const std::string& text) {
    console::info(kLogPrefix + text);
}

void AccountManager::LogWarn(const std::string& text) {
    console::warn(kLogPrefix + text);
}

void AccountManager::LogError(const std::string& text) {
    console::error(kLogPrefix + text);
}

void AccountManager::LogException(const std::exception& error) {
    InputManager::DisplayException(error, kErrorPopupSeconds);
    console::logException(error);
}

void AccountManager::Forget() {
    userName.clear();
    sessionId.clear();
    UserTag.clear();
    userProfile = nullptr;
    coins = -1;
}

// An unanswered request or a refusal signs this device out. Success loads what depends on the
// session: the picture if there is none yet, the Game Jolt manager and the pending coin changes.
Routine AccountManager::Validate(std::string session, bool isReattempt) {
    WebRequest request = Backend::Get("validateSession", {{"id", session}, {"gjinfo", "1"}});
    co_await request.Send();
    if (!request.WasAnswered()) {
        Report(Backend::FailureText(request));
        co_return ClearData();
    }
    const Backend::Answer answer(request);
    const std::string error = answer.Error(wire::kBusyText);
    if (answer.Flag("valid")) {
        Log("Session was validated.");
        // The name in the backend's answer replaces the one that was passed to `SetData`.
        userName = answer.Text("username");
        if (!userProfile) {
            Log(format("Getting profile picture of {}...", userName));
            GetLatestProfile();
        }
        GameJoltManager::Create(answer.Text("gamejolt"));
        SendCoinChanges();
    } else if (!isReattempt && (error.empty() || error == wire::kBusyText)) {
        LogWarn("Uh oh! Looks like servers are too busy right now. Re-trying one more time!");
        co_await Validate(session, true);
    } else {
        Report("Session could not be validated: " + error);
        ClearData();
    }
}

Routine AccountManager::Logout(std::string session) {
    if (ApplicationConfigure::IsOffline()) co_return ClearData();
    // A picture fetch that ended after the sign-out would put the old account's picture and tag
    // back into the cleared fields.
    co_await Until([] { return !RetrievingProfilePicture; });
    const Ref<EventMessage> popup =
        InputManager::DisplayEvent(format("Logging out from {}...", userName), kInfinity, &EventMessage::Disappear);
    WebRequest request = WebRequest::Delete(Backend::Address("deleteSession/" + WebRequest::Escape(session)));
    co_await request.Send();
    // The device is signed out before the answer is looked at, so a request that failed or was
    // refused still ends the session here. The reports below concern only the backend's side.
    ClearData();
    // The popup has no time limit, so it has to be closed before any of the exits that follow.
    if (popup) popup->Disappear();
    if (!request.WasAnswered()) co_return Report(Backend::FailureText(request));

    const Backend::Answer answer(request);
    if (!answer.IsReadable()) throw Error(answer.Failure());
    if (!answer.Flag("success")) co_return Report("Session could not be deleted: " + answer.Error());
    Log(format("Session has been deleted. User {} has logged out.", answer.Text("username")));
}

Routine AccountManager::FetchProfile(std::string name) {
    // Decided before an empty name is replaced, since the default picture belongs in the own
    // fields too. Case is ignored: "Bob" and "bob" are the same account.
    const bool own = name.empty() || ToLower(name) == ToLower(userName);
    if (name.empty()) name = wire::kDefaultProfile;
    // Lives as long as the coroutine, so each early exit below also lowers the flag that `Logout`
    // waits on.
    const ProfileFetch fetch;
    if (ApplicationConfigure::IsOffline()) co_return;

    WebRequest request = Backend::Get("profilePicture", {{"username", name}, {"tag", "1"}});
    co_await request.Send();
    if (!request.WasAnswered()) co_return Report(Backend::FailureText(request));
    const Backend::Answer answer(request);
    if (!answer.Flag("success")) {
        if (answer.Error().empty()) co_return ReportMissingProfile(name, own);
        co_return ReportProfileError(name, request.Status(), answer.Error());
    }

    if (!sessionId.empty() && name != getUsername()) StartRoutine(ReadCoins());
    const PictureRef picture = co_await DownloadPicture(name, answer.Text("profileUrl"));
    // After a failed download both the picture and the tag keep their earlier values; they change
    // together or not at all.
    if (!picture) co_return;
    (own ? userProfile : LatestGotProfilePicture) = picture;
    (own ? UserTag : LatestUserTag) = answer.Text("tag");
    Log("Profile texture was received.");
}

Routine AccountManager::ReadCoins() {
    Log("Getting online coins...");
    // Otherwise the backend's older balance would replace one that is still on its way there.
    co_await Until([this] { return !coinWrite.IsRunning() && !coinSender.IsRunning(); });
    WebRequest request = Backend::Get("coins/get", {{"id", StoredSession()}});
    co_await request.Send();
    if (!request.WasAnswered()) co_return Report(Backend::FailureText(request));
    if (!request.Succeeded()) co_return Report(request.ErrorText() + ": " + request.Text());
    const std::optional<int> balance = ParseInt(request.Text());
    // An answer that is not a whole number is shown as it came, and neither balance changes.
    if (!balance) co_return Report(request.Text());

    // `coins` takes the account's balance even when `TakeBalance` returns false, which only skips
    // the log line.
    coins = *balance;
    if (!CoinSaveSystem::TakeBalance(coins)) co_return;
    Log(format("Setting local device coins to {}", coins));
}

Routine AccountManager::WriteCoins(int balance, RoutineHandle previousWrite, std::function<void()> onCompleted) {
    // Built before the wait, so the session is the one stored then. If another account signs in
    // while earlier writes finish, this balance is not sent under the new session.
    const nlohmann::json body = {{"coins", balance}, {"sessionId", StoredSession()}};
    // Two writes under way at once could arrive in the wrong order.
    co_await previousWrite.Finished();
    WebRequest request = WebRequest::Put(Backend::Address("coins/set"), body.dump());
    request.SetHeader("Content-Type", "text/plain");
    // Later writes, the sender and `ReadCoins` all wait for this request, so it must not hang
    // without end.
    request.SetTimeout(kCoinWriteSeconds);
    co_await request.Send();
    // A failed write is logged and not repeated, unlike the changes in `SendChanges`.
    if (!request.Succeeded()) LogError("Coins could not be synced: " + request.ErrorText());
    if (onCompleted) onCompleted();
}

Routine AccountManager::SendChanges() {
    // Any other write of the balance goes first, so that a change is not overwritten.
    co_await coinWrite.Finished();
    float resend = kFirstResendSeconds;
    // The next change is asked for again on every round, so one that is added during a request is
    // picked up without starting another sender.
    while (const std::optional<CoinChange> change = CoinSaveSystem::NextChange()) {
        // Offline or without a stored session the changes stay where they are; the callbacks still
        // run after the loop.
        if (ApplicationConfigure::IsOffline() || !Settings::HasKey("AccountSession")) break;
        // Cleared before the request rather than after it. A `SendCoinChanges` that comes in while
        // the request is under way sets it again, and should this try fail, the wait below ends at
        // once.
        resendNow = false;
        const std::string session = StoredSession();
        nlohmann::json body = {{"coins", CoinSaveSystem::Load()}, {"sessionId", session}};
        // There are two forms of body. A first balance of 100 is sent as coins 100 alone; a change
        // of -30 is sent as the device's current balance together with the change and its id.
        if (change->firstBalance) {
            body["coins"] = *change->firstBalance;
        } else {
            body[wire::coin::kChange] = change->change;
            body[wire::coin::kChangeId] = change->id;
        }
        CoinSaveSystem::Offer(change->id);
        WebRequest request = WebRequest::Put(Backend::Address("coins/set"), body.dump());
        request.SetHeader("Content-Type", "text/plain");
        request.SetTimeout(kCoinWriteSeconds);
        co_await request.Send();
        // The list is emptied before the callbacks run, so one that calls `SendCoinChanges` again
        // adds to a new list and not to the one being walked.
        for (auto& each : std::exchange(afterCoinTry, {})) each();
        // A success whose text is not a number does not count as an acknowledgement; it falls
        // through to the last branch and is sent again.
        const std::optional<int> balance = request.Succeeded() ? ParseInt(request.Text()) : std::nullopt;
        if (balance) {
            // Another account may have signed in meanwhile.
            if (StoredSession() == session) coins = *balance;
            CoinSaveSystem::Acknowledge(change->id, *balance);
            resend = kFirstResendSeconds;
        } else if (request.Status() == kStatusBadRequest) {
            // It can never be applied, as when another device has spent the coins first.
            LogError("The coin change was refused: " + request.Text());
            CoinSaveSystem::Drop(change->id);
        } else if (request.Status() == kStatusUnauthorized) {
            // Ends the sender but keeps the change. Since the handle is then no longer running,
            // the next `SendCoinChanges` starts a new sender.
            co_return LogError("Coins could not be synced: the session is no longer valid.");
        } else {
            // Nothing is lost: the change waits on the device.
            LogWarn(format("Coins could not be synced, sending them again in {:g} s: {}", resend,
                           request.WasAnswered() ? request.Text() : request.ErrorText()));
            // Measured in unscaled time, so a paused or slowed game does not stretch the wait.
            const double due = Time::UnscaledNow() + resend;
            co_await Until([due] { return resendNow || Time::UnscaledNow() >= due; });
            resend = std::min(resend * 2, kLongestResendSeconds);
        }
    }
    // Reached when no change is left or sending is not possible. Callbacks queued for a try that
    // did not take place run here, or their callers would wait for good.
    for (auto& each : std::exchange(afterCoinTry, {})) each();
}

}  // namespace zt
