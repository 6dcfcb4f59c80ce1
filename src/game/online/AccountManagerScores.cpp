// The score submission of `AccountManager`: the four modes' tables, the request and its popups.
#include <nlohmann/json.hpp>

#include "engine/base/Math.h"
#include "engine/base/Strings.h"
#include "engine/scene/Time.h"
#include "game/Platforms/CurrentDevice.h"
#include "game/core/ConsoleTraceInGame.h"
#include "game/core/EventMessage.h"
#include "game/core/InputManager.h"
#include "game/core/Settings.h"
#include "game/core/console.h"
#include "game/online/AccountManager.h"
#include "game/online/Backend.h"
#include "game/online/GameJoltManager.h"
#include "wire/Names.h"

namespace zt {
namespace {

// How long a popup after a failure stays on screen, not a delay before sending again.
constexpr float kRetrySeconds = 10;

std::string FailureLog(const std::string& table, const std::string& body) {
    return format("Screenshot this and send to Oskaro if you want these scores to appear:\nUSER={}\nTABLE={}\nDATA={}",
                  AccountManager::userName, table, body);
}

bool HasField(const AccountManager::ScoreData& data, std::string_view name) {
    return std::ranges::any_of(data, [name](const auto& field) { return field.first == name; });
}

// Accepts an empty reference, since the player may have dismissed the popup while the request was
// under way.
void Close(const Ref<EventMessage>& popup) {
    if (popup) popup->Disappear();
}

/// Red, with one button that sends the same data again, under a popup of its own.
void OfferRetry(const std::string& text, const std::string& button, const std::string& table,
                const AccountManager::ScoreData& data) {
    InputManager::DisplayEvent(
        text, kRed, kRetrySeconds,
        [table, data](EventMessage& popup) {
            popup.Disappear();
            AccountManager::StartSubmission(table, data);
        },
        button);
}

void Dismiss(EventMessage& popup) {
    popup.Disappear();
}

}  // namespace

// The object is put together by hand because `nlohmann::json` sorts its keys by default, which
// would lose the order of the fields. A score of 3, a time of 12.5 and a true `ci` give
// {"score":3,"time":12.5,"ci":true}.
std::string AccountManager::TransformData(const ScoreData& data) {
    std::vector<std::string> fields;
    for (const auto& [name, value] : data) {
        const std::string text = std::visit(
            [](const auto& held) -> std::string {
                using Held = std::decay_t<decltype(held)>;
                if constexpr (std::is_same_v<Held, bool>) return held ? "true" : "false";
                // Dumping through the library adds the quotes and escapes what is inside; the
                // field names below get the same treatment.
                if constexpr (std::is_same_v<Held, std::string>) return nlohmann::json(held).dump();
                if constexpr (std::is_same_v<Held, int>) return std::to_string(held);
                // Shortest text that reads back the same, always with a point: 12.5, never 12,5.
                if constexpr (std::is_same_v<Held, float>) return std::isfinite(held) ? format("{}", held) : "0";
            },
            value);
        fields.push_back(nlohmann::json(name).dump() + ":" + text);
    }
    return "{" + Join(fields, ",") + "}";
}

void AccountManager::SubmitEndless(const std::string& scene, int notebooks, float time, bool math, bool ci) {
    // A score that arrives while another is being sent is dropped, not queued. The other modes'
    // functions do the same.
    if (IsSubmittingLeaderboard) return;
    StartSubmission("endless",
                    {{"scene", scene}, {"notebooks", notebooks}, {"time", time}, {"math", math}, {"ci", ci}});
}

// Takes the account from the settings and not from `userName`. The log is written in any case,
// while the button opens the in-game console only if there is one.
void AccountManager::ReportUnsentScores(const std::string& scores) {
    constexpr float kPopupSeconds = 10;
    const Time::DateTime now = Time::LocalNow();
    console::error(format(
        "There was no account instance available to sync scores. If you care about your stats, "
        "please screenshot and send this to Oskaro:\n{}\nWHEN={}-{:02}-{:02} {:02}:{:02}:{:02}\nUSER={}",
        scores, now.year, now.month, now.day, now.hour, now.minute, now.second, Settings::GetString("Account", "")));
    InputManager::DisplayEvent(
        "Uh oh! Your scores couldn't be submitted. If your scores value enough, open your logs.", kRed, kPopupSeconds,
        [](EventMessage& popup) {
            popup.Disappear();
            if (ConsoleTraceInGame::instance) ConsoleTraceInGame::instance->Show(true);
        },
        "Open Logs");
}

void AccountManager::SubmitCampingScore(int score, float timeRemaining) {
    if (IsSubmittingLeaderboard) return;
    StartSubmission("camping", {{"score", score}, {"time_remaining", timeRemaining}});
}

// The argument types choose the table: (12.5f, 2) is a time and a maze for "maze", (2, 12.5f) a
// score and a time for "barn". Two ints would be ambiguous and not compile, so keep the types
// exact at the call.
void AccountManager::SubmitFarmScore(float time, int mazeId) {
    if (IsSubmittingLeaderboard) return;
    StartSubmission("maze", {{"time", time}, {"maze", mazeId}});
}

void AccountManager::SubmitFarmScore(int score, float time) {
    if (IsSubmittingLeaderboard) return;
    StartSubmission("barn", {{"score", score}, {"time", time}});
}

void AccountManager::StartSubmission(const std::string& table, ScoreData data, Ref<EventMessage> popup) {
    if (!instance) return console::error("Restart the game to submit scores.");
    instance->StartRoutine(submitLeaderboard(table, std::move(data), std::move(popup)));
}

// Sends one set of scores and sorts the answer into success, a busy server or failure. A busy
// server leads to one automatic repeat as a new routine; most other failures offer a button that
// starts over with the same data.
Routine AccountManager::submitLeaderboard(std::string table, ScoreData data, Ref<EventMessage> popup) {
    if (!Settings::GetBool("AllowLeaderboardStats", true)) {
        console::warn(
            format("Leaderboard stats are ignored. If you are supposed to submit your leaderboard stats, take "
                   "a screenshot of this:\nUSER={}\nTABLE={}\nDATA={}",
                   userName, table, TransformData(data)));
        co_return;
    }
    // Checked again because the retry buttons call `StartSubmission` directly, past the check in
    // the mode functions. Nothing is awaited before the flag is set, so two routines cannot both
    // get through.
    if (IsSubmittingLeaderboard) co_return;
    IsSubmittingLeaderboard = true;
    if (!popup) popup = InputManager::DisplayEvent("Submitting your scores online...", kGrey, kInfinity, Dismiss);
    // A repeat hands back data that already went through here. Without this check both fields
    // would be in the body twice.
    if (!HasField(data, "Platform")) {
        data.emplace_back("GameJolt", static_cast<bool>(GameJoltManager::Instance));
        data.emplace_back("Platform", std::string(NameOf(CurrentDevice::CurrentPlatform())));
    }
    const std::string body = TransformData(data);
    // Sent once: a score that reached the backend is not sent again by itself, even if the answer is lost.
    WebRequest request = WebRequest::Post(
        Backend::Address("GameJolt/Scoreboard/Add", {{"sessionId", sessionId}, {"table", table}}), body);
    request.SetHeader("Content-Type", "application/json");
    request.SetHeader("Accept", "application/json");
    co_await request.Send();
    // Lowered before the answer is sorted, because the automatic repeat further down starts a
    // routine that would otherwise give up at the check above.
    IsSubmittingLeaderboard = false;

    if (request.GetResult() == WebRequest::Result::ConnectionError) {
        console::error("Unable to connect to " + request.Address() + " | " + request.ErrorText());
        // Reset on each final outcome, so that a later submission has its own automatic repeat
        // again.
        IsLeaderboardReattempt = false;
        Close(popup);
        co_return OfferRetry("We are unable to connect (check your internet connection)", "Submit", table, data);
    }
    if (request.GetResult() == WebRequest::Result::DataProcessingError) {
        console::error("Receiving data from " + request.Address() + " encountered an error | " + request.ErrorText());
        IsLeaderboardReattempt = false;
        Close(popup);
        co_return OfferRetry(request.ErrorText(), "Retry", table, data);
    }

    // With the last argument false, bad JSON gives a discarded value instead of an exception.
    nlohmann::json answer = nlohmann::json::parse(request.Text(), nullptr, false);
    if (answer.is_discarded()) {
        // Stands in for the answer so that the message path below handles it. The text "oops" ends
        // as the popup "JSON couldn't be parsed: oops", without a retry button.
        answer = {{"success", "false"}, {"message", "JSON couldn't be parsed: " + request.Text()}};
    }
    const auto failed = [&](const std::string& logged) {
        console::error("Leaderboard couldn't be uploaded: " + logged);
        console::error(FailureLog(table, body));
        IsLeaderboardReattempt = false;
        Close(popup);
    };
    // A JSON null or an empty object carries neither a result nor a message, so the player gets a
    // general text.
    if (answer.is_null() || (answer.is_object() && answer.empty())) {
        failed(request.Text());
        co_return OfferRetry("An error has occurred so we couldn't submit your scores", "Retry", table, data);
    }
    // The backend says "true" as a text; a JSON true does not count.
    if (answer.is_object() && answer.value("success", nlohmann::json()) == "true") {
        IsLeaderboardReattempt = false;
        Log("Successfully submitted!");
        co_return Close(popup);
    }
    // Also catches arrays, numbers and plain strings, on which the lookup of the message below
    // would fail.
    if (!answer.is_object() || !answer.contains("message")) {
        failed(request.Text());
        co_return OfferRetry("We couldn't get the error message, check your logs and send the screenshot to Oskaro",
                             "Retry", table, data);
    }
    // A message of another type is shown as its JSON text, 42 as "42". A string is taken directly,
    // since dumping it would add quotes.
    const std::string message =
        answer["message"].is_string() ? answer["message"].get<std::string>() : answer["message"].dump();
    const bool busy = message == wire::kBusyText || message.empty();
    // The flag is static because the repeat is a separate routine. The first busy answer finds it
    // false, sets it and sends again; a second finds it true and goes on to the failure below,
    // which resets it.
    if (busy && !IsLeaderboardReattempt) {
        LogWarn("Uh oh! Looks like servers are too busy right now. Re-trying one more time!");
        IsLeaderboardReattempt = true;
        if (popup) popup->SetText("This is taking longer than usual, re-attempting to submit");
        // Passing the popup on keeps the same one on screen through the second attempt.
        co_return StartSubmission(table, data, popup);
    }
    failed(message);
    if (message == wire::kBusyText)
        co_return OfferRetry("We're sorry but we couldn't submit your scores", "Retry", table, data);
    // A specific reason from the backend is only shown and can be dismissed; sending again is not
    // offered.
    InputManager::DisplayEvent(message, kRed, kRetrySeconds, Dismiss);
}

}  // namespace zt
