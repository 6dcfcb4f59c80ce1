/*
 * Fills a scoreboard from two backend requests that run one after the other. Refresh marks the
 * screen busy and starts FetchScores, which reads the chosen table, sorts it and builds one row
 * per entry, then hands over to FetchMyScore for the head line with the player's own rank.
 * IsRefreshing spans both requests: it blocks a second Refresh and drives the turning icon in
 * Update. DropValue is taken once at the start of FetchScores and used by both requests, so the
 * list and the player's score come from the same table.
 */
#include "game/online/Leaderboards.h"

#include <ctime>

#include <nlohmann/json.hpp>

#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/core/DailyReward.h"
#include "game/core/EventMessage.h"
#include "game/core/InputManager.h"
#include "game/core/console.h"
#include "game/online/AccountManager.h"
#include "game/online/Backend.h"
#include "game/online/GameJoltManager.h"

namespace zt {
namespace {

const Registration<Leaderboards> registration{"Leaderboards"};

using nlohmann::json;

constexpr float kPopupSeconds = 5;
constexpr float kShortPopupSeconds = 3;
constexpr float kIconPeriod = 0.1f;
constexpr float kIconStep = -45;
constexpr int kColouredRanks = 100;
constexpr int kMazeValue = 3;
constexpr auto kRecent = std::chrono::days(180);
constexpr int kRowTexts = 5;

void PopUp(const std::string& text) {
    InputManager::DisplayEvent(text, kRed, kPopupSeconds, [](EventMessage& popup) { popup.Disappear(); });
}

// Strings come back without their quotes and other values as their JSON text, so 42 gives "42" and
// null gives "null".
std::string TextOf(const json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

/// Throws when a field is missing or its sort is not a whole number.
Leaderboards::ScoreItem ReadEntry(const json& entry) {
    // A guest name wins over "user", which is then not looked up. An entry that is not an object,
    // or whose "guest" is not a string, throws here.
    const std::string guest = entry.value("guest", "");
    const std::optional<int> sort = ParseInt(TextOf(entry.at("sort")));
    if (!sort) throw Error("\"sort\" is not a whole number: " + entry.at("sort").dump());
    const json& stamp = entry.at("stored_timestamp");
    // The stamp may come as a number or as text. Text that is no whole number becomes 0 and does
    // not reject the entry.
    const std::int64_t stored = stamp.is_number() ? stamp.get<std::int64_t>() : ParseInt(TextOf(stamp)).value_or(0);
    return {TextOf(entry.at("score")), guest.empty() ? TextOf(entry.at("user")) : guest, *sort,
            TextOf(entry.at("extra_data")), Leaderboards::GetDate(stored, TextOf(entry.at("stored")))};
}

}  // namespace

void Leaderboards::Describe(Fields& fields) {
    fields.Required("Username", &Leaderboards::Username)
        .Required("ProfilePicture", &Leaderboards::ProfilePicture)
        .Required("MyScore", &Leaderboards::MyScore)
        .Required("RefreshIcon", &Leaderboards::RefreshIcon)
        .Required("scrollView", &Leaderboards::scrollView)
        .Required("GB", &Leaderboards::GB)
        .Required("Dropdown", &Leaderboards::Dropdown)
        .Required("ColorRank", &Leaderboards::ColorRank);
    fields.State("IsRefreshing", &Leaderboards::IsRefreshing).State("DropValue", &Leaderboards::DropValue);
    fields.Action("Refresh", &Leaderboards::Refresh)
        .Action("RefreshAndCancelCheckingMyScore", &Leaderboards::RefreshAndCancelCheckingMyScore)
        .Action("Close", &Leaderboards::Close);
}

void Leaderboards::Start() {
    // GB stays hidden, as it is only the template that AddRow copies.
    GB->SetActive(false);
    if (AccountManager::userProfile) ProfilePicture->image = AccountManager::userProfile;
    Refresh();
}

void Leaderboards::Update() {
    if (!IsRefreshing) return;
    NextUpdate += Time::Delta();
    // Eight steps of 45 degrees make a full turn, so one takes about 0.8 seconds. Time beyond the
    // period is dropped, and the icon moves at most one step a frame.
    if (NextUpdate >= kIconPeriod) {
        RefreshIcon->Rotate({0, 0, kIconStep});
        NextUpdate = 0;
    }
}

void Leaderboards::Refresh() {
    if (IsRefreshing) return;
    IsRefreshing = true;
    // Rank -1 leaves a bare grey "#" in the head until FetchMyScore has an answer.
    UpdateHeadText(-1, "-");
    StartRoutine(FetchScores());
}

void Leaderboards::RefreshAndCancelCheckingMyScore() {
    // The request ends with its routine.
    Current.Stop();
    // The stopped routine never reaches its own reset of the flag, and Refresh would return at
    // once if it were still set.
    IsRefreshing = false;
    Refresh();
}

void Leaderboards::Close() {
    Scenes::Unload(object.SceneName());
}

// A rank of -1 means not known yet, 1 to 100 take their colour from the gradient, and other ranks,
// 0 included, are grey.
void Leaderboards::UpdateHeadText(int rank, const std::string& bottom) {
    std::string head = RichText::Literal(AccountManager::getUsername());
    if (rank == -1) {
        head += " <color=grey>#";
    } else if (rank >= 1 && rank <= kColouredRanks) {
        // Rank 1 samples the gradient at 0.01 and rank 100 at 1.
        const Color color = Gradient(ColorRank, static_cast<float>(rank) / kColouredRanks);
        // The format writes its own "#", so the first character of the HTML colour is skipped and
        // the six after it are kept.
        head += format(" <color=#{}>#{}", color.ToHtml().substr(1, 6), rank);
    } else {
        head += format(" <color=grey>#{}", rank);
    }
    Username->text = head;
    MyScore->text = RichText::Literal(bottom);
}

std::string Leaderboards::GetDate(std::int64_t seconds, const std::string& wording) {
    const auto date = DailyReward::SetUnixTimeStamp(seconds);
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    if (date >= now - kRecent) return wording;
    const std::time_t stamp = std::chrono::system_clock::to_time_t(date);
    std::tm utc{};
    gmtime_r(&stamp, &utc);
    constexpr int kFirstYear = 1900;
    // The time is UTC; tm_mon counts from 0 and tm_year from 1900. 5 March 2021, 07:04 becomes
    // "3/5/2021 7:04", with only the minutes padded.
    return format("{}/{}/{} {}:{:02}", utc.tm_mon + 1, utc.tm_mday, utc.tm_year + kFirstYear, utc.tm_hour, utc.tm_min);
}

// Turns the dropdown's value into the table name that the backend expects; 0 and unlisted values
// fall to "endless".
std::string Leaderboards::GetValue(int value) {
    switch (value) {
        case 1: return "endless_classic";
        case 2: return "camping";
        case kMazeValue: return "maze";
        case 4: return "barn";
        default: return "endless";
    }
}

void Leaderboards::Rank(std::vector<ScoreItem>& entries, int value) {
    // The maze table puts the lowest Sort first, the others the highest. Sorts of 30, 20, 30
    // become 20, 30, 30 for the maze, and the two 30s stay in the order the backend sent them.
    std::ranges::stable_sort(entries, [value](const ScoreItem& a, const ScoreItem& b) {
        return value == kMazeValue ? a.Sort < b.Sort : a.Sort > b.Sort;
    });
}

void Leaderboards::AddRow(const std::array<std::string, kRowTexts>& texts, std::optional<Color> rankColor) {
    Object& row = Instantiate(*GB, GB->Parent());
    row.SetActive(true);
    const Refs<Text> fields = row.GetAllInChildren<Text>();
    // Stops at the shorter of the two lists, so a template with fewer texts shows fewer columns.
    for (std::size_t i = 0; i < texts.size() && i < fields.size(); ++i) fields[i]->text = texts[i];
    if (rankColor && !fields.empty()) fields[0]->color = *rankColor;
    Scores.push_back(row);
}

Routine Leaderboards::FetchScores() {
    DropValue = Dropdown->Value();
    // Locked while the table is on its way, so that the visible choice stays the one held in
    // DropValue.
    Dropdown->interactable = false;
    WebRequest request = Backend::Get("GameJolt/Scoreboard/View", {{"table", GetValue(DropValue)}});
    co_await request.Send();
    Dropdown->interactable = true;
    if (!request.Succeeded()) {
        // FetchMyScore clears the flag after a success, but it is not started on this path.
        IsRefreshing = false;
        if (request.GetResult() == WebRequest::Result::ProtocolError) {
            const Backend::Answer answer(request);
            const std::string message = answer.IsReadable() ? answer.Text("message") : request.Text();
            console::error(message);
            co_return PopUp("We couldn't load the leaderboard: " + message);
        }
        console::error(request.ErrorText());
        co_return PopUp("We couldn't load the leaderboard: " + request.ErrorText());
    }
    console::log("Fetched scoreboard: " + Dropdown->SelectedText());
    // With exceptions turned off, a body that is not JSON gives a discarded value, which fails
    // is_object below and ends in the placeholder row.
    const json answer = json::parse(request.Text(), nullptr, false);
    // The old rows go only once a successful answer is in; a failed refresh leaves the earlier
    // list in place.
    for (const Ref<Object>& row : Scores) Destroy(row);
    Scores.clear();
    const json scores = answer.is_object() ? answer.value("scores", json()) : json();
    if (scores.is_array()) {
        std::vector<ScoreItem> entries;
        for (const json& entry : scores) {
            // An unreadable entry is logged and left out, and the ranks are counted over those
            // that remain.
            try {
                entries.push_back(ReadEntry(entry));
            } catch (const std::exception& failure) {
                console::error(format("A score cannot be read: {}", failure.what()));
            }
        }
        Rank(entries, DropValue);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const ScoreItem& entry = entries[i];
            const int rank = static_cast<int>(i) + 1;
            const std::optional<Color> color =
                rank <= kColouredRanks ? std::optional(Gradient(ColorRank, static_cast<float>(rank) / kColouredRanks))
                                       : std::nullopt;
            AddRow({format("#{}", rank), RichText::Literal(entry.Username), RichText::Literal(entry.Score),
                    RichText::Literal(entry.Details), RichText::Literal(entry.Stored)},
                   color);
        }
    } else {
        console::log("No scores available!");
        AddRow({"#0", "", "<color=red>No Scores Yet!</color>", "", "Be The First!"});
    }
    // The handle lets RefreshAndCancelCheckingMyScore stop this second request. IsRefreshing stays
    // set until it has ended.
    Current = StartRoutine(FetchMyScore());
}

Routine Leaderboards::FetchMyScore() {
    const GameJoltManager* link = GameJoltManager::Instance.Pointer();
    Backend::Query query = {{"table", GetValue(DropValue)}};
    if (link) {
        query.insert(query.end(), {{"type", "gamejolt"}, {"username", link->Username}, {"token", link->GameToken}});
    } else {
        query.insert(query.end(), {{"type", "zentrope"}, {"username", AccountManager::getUsername()}});
    }
    WebRequest request = Backend::Get("GameJolt/Scoreboard/ViewMyScore", query);
    co_await request.Send();
    // Cleared before the answer is looked at, so that every outcome below leaves the screen ready
    // for another Refresh.
    IsRefreshing = false;
    Current = RoutineHandle();
    if (request.Succeeded()) {
        const json answer = json::parse(request.Text(), nullptr, false);
        const json scores = answer.is_object() ? answer.value("scores", json()) : json();
        if (!scores.is_array()) {
            co_return InputManager::DisplayException(
                Error("Your stats couldn't be loaded: [\"scores\"] is not an array"), kPopupSeconds);
        }
        if (scores.empty()) {
            co_return InputManager::DisplayException(
                Error("Your stats couldn't be loaded: [\"scores\"] array length is zero"), kPopupSeconds);
        }
        const json& rank = answer.value("rank", json());
        // A rank sent as text is parsed; one that is missing or unreadable becomes 0 and shows as
        // a grey "#0".
        co_return UpdateHeadText(rank.is_number_integer() ? rank.get<int>() : ParseInt(TextOf(rank)).value_or(0),
                                 TextOf(scores[0].value("score", json(""))));
    }
    if (request.GetResult() == WebRequest::Result::ProtocolError) {
        const Backend::Answer answer(request);
        if (!answer.IsReadable()) {
            console::error(request.Text());
            co_return PopUp("We couldn't load your stats: " + request.Text());
        }
        const std::string message = answer.Text("message");
        // A player without a score is reported as a protocol error. This one message is taken as a
        // normal result and raises no popup.
        if (message == "User is not in the leaderboard.") co_return UpdateHeadText(0, "No Score Yet!");
        console::error(message);
        co_return PopUp("We couldn't load your stats: " + message);
    }
    console::error(request.ErrorText());
    InputManager::DisplayException(Error("Your stats couldn't be loaded: " + request.ErrorText()), kShortPopupSeconds);
}

}  // namespace zt
