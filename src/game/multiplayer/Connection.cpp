/*
 * Runs the screen that takes a player from the menu into a multiplayer room. Start launches
 * E01459, which asks the backend whether this build may play, gets a nickname from a guest who has
 * none, may sit out a queue and then calls Client::ConnectToMaster. HasConnected fills the bar,
 * after which the overlay goes and a room asked for by a launch link is joined. The menu's ways
 * into a room all pass through EnterRoom, which waits for the lobby, starts the client's operation
 * and follows the loading of the level. Routines set LoadingStatus and SliderUpdatedValue, and
 * Update draws them frame by frame.
 */
#include "game/multiplayer/Connection.h"

#include <regex>

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/Platforms/CurrentDevice.h"
#include "game/core/InputManager.h"
#include "game/core/SceneLoader.h"
#include "game/core/Settings.h"
#include "game/core/VersionInput.h"
#include "game/core/console.h"
#include "game/frontend/SceneFlow.h"
#include "game/multiplayer/Client.h"
#include "game/multiplayer/LevelLoading.h"
#include "game/multiplayer/LobbyPlayerListing.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/multiplayer/PlayerAvatarApplier.h"
#include "game/multiplayer/PlayerAvatarSettings.h"
#include "game/multiplayer/WordsFilter.h"
#include "game/online/AccountManager.h"
#include "game/online/Backend.h"
#include "wire/Names.h"

namespace zt {
namespace {

const Registration<Connection> registration{"Connection"};

constexpr std::string_view kScene = "MM_Connect";
constexpr std::string_view kSchool = "School";
constexpr int kDefaultRegion = 1;
constexpr int kShortestNickname = 3;
constexpr int kLongestNickname = 20;
// How many characters of an answer that is not a JSON object are quoted in the error message.
constexpr int kQuotedAnswer = 30;
constexpr float kBarSpeed = 1.25f;  ///< of the start-up bar, a second
constexpr float kStartPause = 1;
// The raw loading progress that counts as full. A reading of 0.45 is shown as 50%, and 0.9 ends
// the wait.
constexpr float kLoadedProgress = 0.9f;
constexpr float kPercent = 100;

constexpr float kNoticeSeconds = 5;
constexpr float kAccessErrorSeconds = 15;
constexpr float kRegionNoticeSeconds = 10;
constexpr float kIdleWarningAt = 160;
// The 20 seconds between the warning and this limit are also how long the popup stays, so it lasts
// until the player is sent away.
constexpr float kIdleLeaveAt = 180;
constexpr float kIdlePopupSeconds = 20;
constexpr float kCameraMove = 0.6f;
constexpr float kShrunkDialog = 0.017483f;

constexpr std::string_view kNicknameClose = "Box/Panel/Close";
constexpr Color kNoticeRed{0.75f, 0.1f, 0.1f, 1};

constexpr std::string_view kCheckingText = "Checking for available connection";
constexpr std::string_view kCooperativeLabel = "<color=#00ffff>COOPERATIVE</color> <color=yellow>MODE</color>";
constexpr std::string_view kCompetitiveLabel = "<color=red>COMPETITIVE</color> <color=yellow>MODE</color>";

// Both parts are needed; a user name without a session id is treated as a guest.
bool HasSession() {
    return !AccountManager::getUsername().empty() && !AccountManager::getSessionId().empty();
}

// Tests only that the key exists. SetNickname stores it after the filter and the pattern have
// passed, so the text is not checked again here.
bool HasNickname() {
    return Settings::HasKey("MP_DefUser");
}

// The launch link is left as it is, unlike on the failed requests of the start-up, which forget it
// before going back to "Starter".
void GoToLogon(const std::string& notice) {
    LOAD_TO_SCENE = kScene;
    Scenes::Load("Logon");
    InputManager::DisplayEvent(notice, kNoticeRed, kNoticeSeconds, &EventMessage::Disappear);
}

void SetText(const Ref<Text>& text, const std::string& value) {
    if (text) text->text = value;
}

void SetActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

const std::array<std::string_view, 14> Connection::Regions = wire::kRegions;

// Holds the empty code as well, so SetBestRegion("") writes "Best (Unknown)" instead of being
// ignored.
const std::map<std::string, std::string, std::less<>> Connection::RegionTexts = {
    {"", "Unknown"},        {"us", "USA East"},  {"usw", "USA West"},     {"ussc", "USA South Central"},
    {"eu", "Europe"},       {"asia", "Asia"},    {"sa", "South America"}, {"za", "South Africa"},
    {"in", "India"},        {"au", "Australia"}, {"cae", "Canada"},       {"ru", "Russia"},
    {"rue", "Russia East"}, {"jp", "Japan"},     {"tr", "Turkey"},
};

// Turns the backend's answer into a record and reports bad JSON through `message` instead of
// letting the exception out. A failure returns a fresh record, so values read before the error do
// not reach the caller.
Connection::E01460 Connection::E01460::Map(std::string_view answer) {
    E01460 record;
    const auto unavailable = [](std::string message) {
        E01460 failed;
        failed.message = std::move(message);
        return failed;
    };
    try {
        const nlohmann::json tree = nlohmann::json::parse(answer);
        if (!tree.is_object()) {
            return unavailable("Non-type JSON response received: " + Left(answer, kQuotedAnswer));
        }
        // A missing or null field keeps the record's default. A field of the wrong type throws and
        // fails the whole answer: "MultiplayerAvailability": "2" is text where a number is wanted,
        // so the catch below returns its error as the message.
        const auto read = [&](const char* field, auto& value) {
            if (tree.contains(field) && !tree.at(field).is_null())
                value = tree.at(field).get<std::decay_t<decltype(value)>>();
        };
        read("available", record.available);
        read("MultiplayerAvailability", record.MultiplayerAvailability);
        read("message", record.message);
        read("Delay", record.Delay);
        read("CooperativeAvailable", record.CooperativeAvailable);
        read("Override", record.Override);
    } catch (const nlohmann::json::exception& error) {
        return unavailable(error.what());
    }
    return record;
}

// The parts of the scene are bound as optional, which is why the methods test them for null before
// use. The names are looked up as text, so renaming a member must leave its string alone.
void Connection::Describe(Fields& fields) {
    using Self = Connection;
    fields.Optional("LoadingSlider", &Self::LoadingSlider).Optional("LoadingStatusText", &Self::LoadingStatusText);
    fields.Optional("LoadingScreen", &Self::LoadingScreen).Optional("Status", &Self::Status);
    fields.Optional("Percentage", &Self::Percentage).Optional("ContinuousSlider", &Self::ContinuousSlider);
    fields.Optional("normalSlider", &Self::normalSlider).Optional("code", &Self::code);
    fields.Optional("GameStatistics", &Self::GameStatistics).Optional("PublicPlay1", &Self::PublicPlay1);
    fields.Optional("PublicPlay2", &Self::PublicPlay2).Optional("LoginRequired", &Self::LoginRequired);
    fields.Optional("ServerRegion", &Self::ServerRegion).Optional("buttonRect", &Self::buttonRect);
    fields.Optional("Buttons", &Self::Buttons).Optional("AvatarUI", &Self::AvatarUI);
    fields.Optional("CameraAnimation", &Self::CameraAnimation).Optional("Avatar", &Self::Avatar);
    fields.Optional("RoomPanel", &Self::RoomPanel);
    fields.Optional("NicknameField", &Self::NicknameField).Optional("NicknameSetButton", &Self::NicknameSetButton);
    fields.Optional("NicknameText", &Self::NicknameText).Optional("NicknameDialog", &Self::NicknameDialog);
    fields.State("LoadingStatus", &Self::LoadingStatus).State("SliderUpdatedValue", &Self::SliderUpdatedValue);
    fields.State("SliderUpdateValue", &Self::SliderUpdateValue).State("PreloadLevels", &Self::PreloadLevels);
    fields.State("NicknameChangeActive", &Self::NicknameChangeActive).State("AFKTimer", &Self::AFKTimer);
    fields.State("AFKWarning", &Self::AFKWarning).State("M_Availablity", &Self::M_Availablity);
    fields.State("IsWaitingForDelay", &Self::IsWaitingForDelay).State("HasAlreadyUpdated", &Self::HasAlreadyUpdated);
    fields.Action("ShowNicknameDialog", &Self::ShowNicknameDialog).Action("SetNickname", &Self::SetNickname);
    fields.Action("HideNicknameDialog", &Self::HideNicknameDialog);
    fields.Action("OnNicknameCheck", &Self::OnNicknameCheck).Action("GoToAvatar", &Self::GoToAvatar);
    fields.Action("GoBack", &Self::GoBack).Action("GoToAccountScreen", &Self::GoToAccountScreen);
    fields.Action("ChangeRegionVal", &Self::ChangeRegionVal).Action("ClearSessions", &Self::ClearSessions);
    fields.Action("ViewList", &Self::ViewList).Action("Create", &Self::Create).Action("Connect", &Self::Connect);
    fields.Action("Cancel", &Self::Cancel).Action("ConnectDeepLinkINSCENE", &Self::ConnectDeepLinkINSCENE);
}

void Connection::Start() {
    // The editor dresses the figure only once it is opened, and the room sees the figure.
    if (Avatar) PlayerAvatarSettings::Wear(*Avatar);
    // Set without notice, so that showing the stored choice does not count as the player changing
    // the region and bring up the reload popup.
    if (ServerRegion) ServerRegion->SetValueWithoutNotify(Preferences::GetInt("Region", kDefaultRegion));
    PreloadLevels = Settings::GetBool("MP-PreloadLevels", true);
    if (NicknameField) {
        // Each edit is judged at once, so the set button follows the text as it is typed.
        NicknameField->onValueChanged.AddListener(*this, [this](const std::string& text) { OnNicknameCheck(text); });
    }
    Time::SetScale(1);
    StartRoutine(E01459());
}

// Prefers the manager's client and searches the scene only when there is none. The result may be
// null.
Ref<Client> Connection::FindClient() const {
    const Ref<MultiplayerManager> manager = MultiplayerManager::instance;
    if (manager && manager->client) return manager->client;
    return Find<Client>();
}

// True only when a client was found and it is in the lobby. Update relies on the first half when
// it uses its own client after this test.
bool Connection::IsReady() const {
    const Ref<Client> client = FindClient();
    return client && client->service.State() == RoomClientState::InLobby;
}

void Connection::ShowLoadingText(const std::string& text) const {
    if (const Ref<Object> overlay = FindObject("LOADING_TEXT")) {
        if (const Ref<Text> label = overlay->Get<Text>()) label->text = text;
    }
}

// The start-up, in order: account check, compatibility request, access rules, nickname, queue,
// connection. An early co_return leaves before ConnectToMaster is reached, so later steps may take
// the earlier ones as passed.
Routine Connection::E01459() {
    if (!AccountManager::hasInstance()) {
        GoToLogon("AccountManager instance wasn't created. Please wait while we fix the problem.");
        co_return;
    }
    // Runs beside this routine, so that a player who came by a link sees the start-up's progress
    // on the loading screen.
    if (InputManager::MPJoin) StartRoutine(CopyMasterStatusUntilConnected());
    SliderUpdatedValue = 0.04f;
    if (!Settings::GetBool("SkipUpdatesAndGaps", false)) co_await RealSeconds(kStartPause);

    SliderUpdatedValue = 0.1f;
    const std::string platform(NameOf(CurrentDevice::CurrentPlatform()));
    const std::string version = VersionInput::currentVersion.ToString();
    LoadingStatus = "Checking from Zentrope Community server (" + platform + " / V" + version + ")";
    WebRequest request = Backend::Get("multiplayerCompatible", {{"v", version}, {"d", ToLower(platform)}});
    console::log(
        format("{0}multiplayerCompatible?v={1}&d={2}", InputManager::siteRequestUrl(), version, ToLower(platform)));
    co_await request.Send();
    // Without an answer nothing is known about access, so the player goes back and the link is
    // dropped; otherwise the next visit would try to join again.
    if (!request.WasAnswered()) {
        Scenes::Load("Starter");
        ForgetLaunchLink();
        co_return;
    }
    const E01460 record = E01460::Map(request.Text());
    if (!record.available) {
        Scenes::Load("Starter");
        InputManager::DisplayException(Error(record.message), kAccessErrorSeconds);
        console::error(record.message);
        ForgetLaunchLink();
        co_return;
    }

    M_Availablity = record.MultiplayerAvailability;
    const bool session = HasSession();
    // An availability of 1 requires an account. The player is sent to log on, and the scene to
    // come back to is remembered.
    if (!session && M_Availablity == 1) {
        GoToLogon("You must have a Zentrope Community Account to play multiplayer.");
        co_return;
    }
    if (record.CooperativeAvailable) {
        if (const Ref<Object> label = FindObject("CompetitiveText")) {
            if (const Ref<Text> text = label->GetInChildren<Text>()) text->text = "COMPETITIVE (vs. Player)";
        }
    }
    // An availability of 2 lets guests into private rooms only. A guest then loses both public
    // buttons and sees LoginRequired; a player with a session keeps the first button, and the
    // second if cooperative play is available.
    const bool guestsPrivateOnly = !session && M_Availablity == 2;
    if (PublicPlay1) PublicPlay1->object.SetActive(!guestsPrivateOnly);
    if (PublicPlay2) PublicPlay2->object.SetActive(record.CooperativeAvailable && !guestsPrivateOnly);
    SetActive(LoginRequired, guestsPrivateOnly);
    ShowLoadingText(std::string(kCheckingText));
    // A session brings its own user name, so only a guest without a stored nickname is held here.
    if (!HasNickname() && !session) {
        // Lower than the 0.1 set before. Update moves the bar either way, so it slips back a
        // little while the name is awaited.
        SliderUpdatedValue = 0.07f;
        LoadingStatus = "Waiting for player to input nickname";
        co_await WaitForNickname();
    }

    if (session && buttonRect) {
        buttonRect->SetAnchors({1, 0});
        buttonRect->anchoredPosition = {-221.8f, 20.55f};
    }
    if (record.Delay) co_await DelayConnection();
    SliderUpdatedValue = 0.1f;
    LoadingStatus.clear();
    // The routine ends here. The bar stays at 0.1 until HasConnected sets it to 1.
    if (const Ref<Client> client = FindClient()) client->ConnectToMaster(M_Availablity);
}

Routine Connection::WaitForNickname() {
    ShowNicknameDialog();
    // CloseNicknameDialog clears this flag. HideNicknameDialog refuses to close while there is
    // neither a nickname nor a session, so closing the dialog that way does not skip the first
    // name.
    co_await Until([this] { return !NicknameChangeActive; });
}

// Asks the backend how long this kind of player must wait and counts the time down on the overlay.
// IsWaitingForDelay stays true meanwhile, which makes CopyMasterStatusUntilConnected show the
// countdown instead of LoadingStatus.
Routine Connection::DelayConnection() {
    IsWaitingForDelay = true;
    ShowLoadingText("Please wait");
    std::string tag = "Normal";
    // A guest asks as "Normal", an account without a tag as "Member", and any other account under
    // its own tag.
    if (HasSession()) tag = AccountManager::UserTag.empty() ? "Member" : AccountManager::UserTag;
    LoadingStatus = "We will connect you soon, stay in this screen";
    WebRequest request = Backend::Get("MPDelayDuration", {{"t", tag}});
    co_await request.Send();
    if (!request.WasAnswered()) {
        Scenes::Load("Starter");
        InputManager::DisplayEvent("MP Servers are currently unavailable as of now. Try again later!", kNoticeRed,
                                   kNoticeSeconds, &EventMessage::Disappear);
        ForgetLaunchLink();
        // Returning normally would let E01459 go on to ConnectToMaster although the wait was never
        // agreed.
        throw Error("The priority queue could not be reached.");
    }
    const Backend::Answer answer(request);
    double total = 0;
    // An unreadable answer, or one without a numeric duration, means no wait. A negative duration
    // is raised to 0, and the loop below is then skipped.
    if (answer.IsReadable() && answer.Tree().contains("Duration") && answer.Tree().at("Duration").is_number()) {
        total = std::max(0.0, answer.Tree().at("Duration").get<double>());
    }
    Duration = queueTotal = total;
    while (Duration > 0) {
        // Unscaled time keeps the countdown in real seconds whatever the game's time scale is.
        Duration -= Time::UnscaledDelta();
        const double left = std::max(0.0, Duration);
        ShowLoadingText(CountdownText(left));
        // The bar shows the part already waited: with 30 of 40 seconds left it stands at 0.25.
        // Left is held at 0 or more, since the last frame usually takes Duration below it.
        SliderUpdatedValue = queueTotal <= 0 ? 1 : 1 - static_cast<float>(std::clamp(left / queueTotal, 0.0, 1.0));
        LoadingStatus = format("Priority({0}) - To limit traffic, we'll connect you in {1}s", tag,
                               static_cast<int>(std::floor(left)));
        co_await NextFrame();
    }
    ShowLoadingText(std::string(kCheckingText));
    LoadingStatus = "Ready for connection";
    IsWaitingForDelay = false;
}

Routine Connection::CopyMasterStatusUntilConnected() {
    // A guest without a nickname must first answer the dialog, so the loading screen is not put up
    // for him.
    if (!HasNickname() && !HasSession()) co_return;
    if (IsReady()) co_return;
    SetActive(LoadingScreen, true);
    const Ref<Object> overlay = FindObject("LOADING_TEXT");
    if (!overlay) co_return;
    while (!IsReady()) {
        const Ref<Text> overlayText = overlay ? overlay->Get<Text>() : Ref<Text>();
        // During the queue the overlay holds the countdown; at other times LoadingStatus is the
        // newer text.
        SetText(Status, IsWaitingForDelay && overlayText ? overlayText->text : LoadingStatus);
        ShowEndless(Status ? Status->text : "");
        co_await NextFrame();
    }
}

// Closes the start-up once the bar has visibly reached its end, not as soon as the connection
// stands. A screen without a slider counts as filled, or the wait would not end.
Routine Connection::HideOverlayWhenFilled() {
    co_await Until([this] { return !LoadingSlider || LoadingSlider->Value() >= 1; });
    SetActive(FindObject("LoadingMultiplayer"), false);
    // Stops Update from moving the bar and tells Cancel that the start-up is over.
    SliderUpdateValue = false;
    // Joined last, because ConnectDeepLinkINSCENE gives up unless the client is in the lobby.
    if (InputManager::MPJoin) ConnectDeepLinkINSCENE(InputManager::MPID);
}

void Connection::Update() {
    if (LoadingStatusText) LoadingStatusText->text = LoadingStatus;
    if (SliderUpdateValue && LoadingSlider) {
        // At 1.25 a second the way from 0.1 to 1 takes 0.72 seconds.
        const float step = Time::UnscaledDelta() * kBarSpeed;
        const float now = LoadingSlider->Value();
        // A distance no longer than one step is closed exactly. Adding a full step there would
        // overshoot, and the bar would tremble around its target.
        LoadingSlider->SetValue(std::abs(SliderUpdatedValue - now) <= step
                                    ? SliderUpdatedValue
                                    : now + std::copysign(step, SliderUpdatedValue - now));
    }
    const Ref<Client> client = FindClient();
    // The panel belongs to private rooms, which are the ones not visible to others.
    SetActive(RoomPanel, client && client->service.InRoom() && !client->service.Room().access.visible);
    if (IsReady() && !client->service.InRoom()) {
        const wire::Statistics& statistics = client->service.Statistics();
        SetText(GameStatistics, StatisticsText(statistics.players, statistics.rooms));
        SetText(NicknameText, GetTColor() + client->service.LocalPlayer().nickname);
        StepIdleCheck();
    } else if (msg) {
        // A player who went into a room while warned starts afresh; one who was not keeps his count for his return.
        CloseIdlePopup();
        AFKTimer = 0;
        AFKWarning = false;
    }
}

// Counts the seconds spent in the lobby, not the player's input. AFKWarning keeps the popup from
// being opened again on each frame between 160 and 180 seconds; answering "Yes" clears it and
// starts the count from 0.
void Connection::StepIdleCheck() {
    AFKTimer += Time::UnscaledDelta();
    if (AFKTimer >= kIdleWarningAt && !AFKWarning) {
        AFKWarning = true;
        msg = InputManager::DisplayEvent(
            "Are you still there?", kIdlePopupSeconds,
            [screen = Ref<Connection>(*this)](EventMessage& popup) {
                popup.Disappear();
                // The popup may outlast this screen, so the reference is tested before the fields
                // are touched.
                if (!screen) return;
                screen->AFKWarning = false;
                screen->AFKTimer = 0;
            },
            "Yes");
    }
    if (AFKTimer >= kIdleLeaveAt) {
        // Reset before leaving, so that a further Update does not load the scene a second time.
        AFKTimer = 0;
        CloseIdlePopup();
        Scenes::Load("Starter");
    }
}

// May be called repeatedly: the reference is cleared at the end, and a popup already on its way
// out is not told to go again. OnDisable and OnDestroy both depend on this.
void Connection::CloseIdlePopup() {
    if (msg && !msg->IsDestroying()) msg->Disappear();
    msg = {};
}

void Connection::OnDisable() {
    CloseIdlePopup();
}

void Connection::OnDestroy() {
    CloseIdlePopup();
}

// Only sets the target of the bar. Update still has to fill it before HideOverlayWhenFilled takes
// the overlay away.
void Connection::HasConnected() {
    ShowLoadingText("Connection successful");
    LoadingStatus = "Connected to lobby!";
    SliderUpdatedValue = 1;
    StartRoutine(HideOverlayWhenFilled());
}

void Connection::SetBestRegion(const std::string& region) {
    const auto found = RegionTexts.find(region);
    if (found == RegionTexts.end() || !ServerRegion || ServerRegion->options.empty()) return;
    // The first option stands for the automatic choice: "eu" turns it into "Best (Europe)". An
    // unknown code leaves the old label.
    ServerRegion->options.front() = "Best (" + found->second + ")";
}

void Connection::UpdateTexts(int Default, int Cooperative) {
    // Zero counts are held back until a real one has been shown. After (3, 0) a later (0, 0) is
    // written, so the labels can fall back to 0.
    if (Default <= 0 && Cooperative <= 0 && !HasAlreadyUpdated) return;
    HasAlreadyUpdated = true;
    const auto label = [](const Ref<Button>& button) {
        return button ? button->object.GetInChildren<Text>() : Ref<Text>();
    };
    // The cooperative count has a place only while the second button is shown; otherwise the first
    // button carries the other count in a sentence of its own.
    if (PublicPlay2 && PublicPlay2->object.IsActiveSelf()) {
        SetText(label(PublicPlay1), format("COMPETITIVE (vs. Player) [{0}]", Default));
        SetText(label(PublicPlay2), format("COOPERATIVE (vs. AI) [{0}]", Cooperative));
    } else {
        SetText(label(PublicPlay1), format("PLAY NOW WITH {0} {1}", Default, Default == 1 ? "PLAYER" : "PLAYERS"));
    }
}

// The nickname.

bool Connection::IsValidNickname(std::string_view text) {
    // Words of plain letters, digits and underscores, parted by single spaces. "Ann Lee" passes,
    // while "Al" is too short and " Ann" or a double space fails the pattern. It is static, so it
    // is compiled once.
    static const std::regex pattern("^[a-zA-Z0-9_]+( [a-zA-Z0-9_]+)*$");
    const int length = CharacterCount(text);
    return length >= kShortestNickname && length <= kLongestNickname &&
           std::regex_match(text.begin(), text.end(), pattern);
}

void Connection::OnNicknameCheck(const std::string& text) {
    if (NicknameSetButton) NicknameSetButton->interactable = IsValidNickname(text);
}

void Connection::ShowNicknameDialog() {
    NicknameChangeActive = true;
    if (NicknameSetButton) NicknameSetButton->interactable = false;
    if (NicknameField) NicknameField->SetValueWithoutNotify(Settings::GetString("MP_DefUser", ""));
    if (NicknameDialog) {
        // GoBack shrinks the dialog to almost nothing, so its scale is put back before it is
        // shown.
        NicknameDialog->object.SetLocalScale(Vec3(1));
        NicknameDialog->SetBool("Shown", true);
        // A first name cannot be skipped.
        SetActive(NicknameDialog->object.FindChild(kNicknameClose), HasNickname() || HasSession());
    }
    // The field was filled without notice, so the listener did not run and the button must be
    // judged here.
    if (NicknameField) OnNicknameCheck(NicknameField->Value());
}

void Connection::SetNickname() {
    if (!NicknameChangeActive || !NicknameField) return;
    if (!TheTextFilter) TheTextFilter = std::make_unique<WordsFilter>();
    const std::string filtered = TheTextFilter->Filter(NicknameField->Value());
    // The player sees the filtered text, which is the one that is judged and stored.
    NicknameField->SetValueWithoutNotify(filtered);
    // The button judged the text before filtering, and the filter may have made it invalid. The
    // dialog then stays open with the button off, and nothing is stored.
    if (!IsValidNickname(filtered)) return OnNicknameCheck(filtered);
    Settings::SetString("MP_DefUser", filtered);
    CloseNicknameDialog();
    const Ref<Client> client = FindClient();
    // A name is changed on the service only outside a room; inside one, the stored name is all
    // that changes.
    if (client && client->service.IsConnected() && !client->service.InRoom()) {
        client->service.SetNickname(GetUsername(true));
    }
}

void Connection::HideNicknameDialog() {
    if (HasNickname() || HasSession()) CloseNicknameDialog();
}

// Clearing the flag lets WaitForNickname go on and makes SetNickname ignore a later press.
void Connection::CloseNicknameDialog() {
    NicknameChangeActive = false;
    if (NicknameSetButton) NicknameSetButton->interactable = false;
    if (NicknameDialog) NicknameDialog->SetBool("Shown", false);
}

// An account's name wins over a stored nickname and hides the rename button on the way.
// `WithHyphen` matters to guests alone, whose names then carry the guest mark.
std::string Connection::GetUsername(bool WithHyphen) const {
    if (HasSession()) {
        SetActive(FindObject("Rename Button"), false);
        return AccountManager::getUsername();
    }
    const std::string nickname = Settings::GetString("MP_DefUser", "");
    return WithHyphen ? std::string(wire::kGuestMark) + nickname : nickname;
}

// Gives an opening tag without its end, to be put in front of the name. A tag "Dev" is looked up
// as "dev" and gives "<color=blue>"; guests and unknown tags get an empty text.
std::string Connection::GetTColor() {
    if (!HasSession() || !AccountManager::hasInstance() || AccountManager::UserTag.empty()) return "";
    static const std::map<std::string, std::string, std::less<>> colours = {
        {"creator", "#2fad42"},  {"helper", "#2f98ad"}, {"yt", "#FF4040"},
        {"supporter", "yellow"}, {"dev", "blue"},       {"verified", "blue"}};
    const auto found = colours.find(ToLower(AccountManager::UserTag));
    return found == colours.end() ? "" : "<color=" + found->second + ">";
}

// 125.7 seconds give 2 minutes and 5 seconds, shown as "Connecting in 2:05".
std::string Connection::CountdownText(double left) {
    const int minutes = static_cast<int>(std::floor(left / 60));
    const int seconds = static_cast<int>(std::floor(left - 60.0 * minutes));
    return "Connecting in " + format("{0}:{1:02}", minutes, seconds);
}

std::string Connection::StatisticsText(int players, int rooms) {
    return format("== ==\n<color=#5DABFF>{0} {1} Online</color>\n<color=yellow>Running {2} Games</color>", players,
                  players == 1 ? "Player" : "Players", rooms);
}

// The avatar editor, the region and the account.

void Connection::GoToAvatar() {
    CloseNicknameDialog();
    SetActive(Buttons, false);
    if (CameraAnimation) CameraAnimation->SetBool("t", true);
    // The screen is passed as an argument and not captured: arguments are kept in the coroutine's
    // frame, while captures would die with this temporary lambda before the wait ends. It is
    // tested afterwards because the scene may have changed.
    StartRoutine([](Ref<Connection> screen) -> Routine {
        co_await RealSeconds(kCameraMove);
        if (screen) SetActive(screen->AvatarUI, true);
    }(*this));
}

// Undoes GoToAvatar in the same rhythm: the editor goes at once, and the buttons return when the
// camera has had time to move back.
void Connection::GoBack() {
    if (NicknameDialog) {
        NicknameDialog->object.SetLocalScale(Vec3(kShrunkDialog));
        if (const Ref<CanvasGroup> group = NicknameDialog->Get<CanvasGroup>()) group->alpha = 0;
    }
    SetActive(AvatarUI, false);
    if (CameraAnimation) CameraAnimation->SetBool("t", false);
    StartRoutine([](Ref<Connection> screen) -> Routine {
        co_await RealSeconds(kCameraMove);
        if (screen) SetActive(screen->Buttons, true);
    }(*this));
}

void Connection::GoToAccountScreen() {
    LOAD_TO_SCENE = kScene;
    Scenes::Load("Logon");
}

void Connection::ChangeRegionVal(int value) {
    // Stored even without a connection. Only a player already connected needs the reload that the
    // popup offers.
    Preferences::SetInt("Region", value);
    const Ref<Client> client = FindClient();
    if (!client || !client->service.IsConnected()) return;
    InputManager::DisplayEvent(
        "Connecting to another region requires you to reload.", kRegionNoticeSeconds,
        [](EventMessage& popup) {
            popup.Disappear();
            LOAD_TO_SCENE = kScene;
            Scenes::Load(HasSession() ? "Logon" : "Starter");
        },
        "Reload");
}

void Connection::ClearSessions() {
    ForgetLaunchLink();
}

// The three fields describe one link, so they are cleared together; a leftover MPJoin would start
// another join after the next start-up.
void Connection::ForgetLaunchLink() {
    InputManager::MPID.clear();
    InputManager::MPJoin = false;
    InputManager::MPLobby = InputManager::kNoLobby;
}

// Entering a room.

void Connection::ViewList(bool Cooperative) {
    StartRoutine(CheckForServers(Cooperative));
}

void Connection::Create() {
    CloseNicknameDialog();
    SetActive(LoadingScreen, true);
    StartRoutine(PrivateConnection());
}

void Connection::Connect() {
    CloseNicknameDialog();
    SetActive(LoadingScreen, true);
    StartRoutine(ServerConnection());
}

void Connection::ConnectDeepLinkINSCENE(const std::string& Code) {
    // Leaves quietly if there is no name to join under or the client is not in the lobby.
    if ((!HasNickname() && !HasSession()) || !IsReady()) return;
    if (AvatarUI && AvatarUI->IsActiveSelf()) GoBack();
    CloseNicknameDialog();
    // ServerConnection takes the code from this field and clears MPID before joining.
    // HideOverlayWhenFilled passes that very MPID as `Code`, so the text has to be in the field
    // first.
    if (code) code->SetValueWithoutNotify(Code);
    SetActive(LoadingScreen, true);
    StartRoutine(ServerConnection());
}

Routine Connection::CheckForServers(bool cooperative) {
    SetActive(LoadingScreen, true);
    co_await EnterRoom(
        "Preparing for connection", "Searching for players",
        [this, cooperative] { FindClient()->StartPublicPlay(cooperative); }, false);
}

Routine Connection::PrivateConnection() {
    co_await EnterRoom(
        "Preparing to connect", "Creating private room", [this] { FindClient()->CreateRoom(); }, false);
}

Routine Connection::ServerConnection() {
    co_await EnterRoom(
        "Preparing to connect", "Searching for the room",
        [this] {
            // The link is used up once the join begins, so coming back to this screen does not
            // repeat it.
            InputManager::MPID.clear();
            InputManager::MPJoin = false;
            FindClient()->JoinRoom(code ? code->Value() : "");
        },
        true);
}

// The common way into a room: wait for the lobby, preload if wanted, run `operation`, wait for the
// game to start, then show the loading. The waits have no time limit; Cancel is the way out until
// the client has started.
Routine Connection::EnterRoom(std::string preparing, std::string searching, std::function<void()> operation,
                              bool byCode) {
    ShowEndless(preparing);
    if (!Settings::GetBool("SkipUpdatesAndGaps", false)) co_await RealSeconds(kStartPause);
    SetText(Status, "Waiting to connect");
    co_await Until([this] { return IsReady(); });
    // Tested after the wait, so a code typed meanwhile still counts. An empty one ends the attempt
    // before anything is loaded or asked of the client.
    if (byCode && (!code || code->Value().empty())) co_return DisableScreen();
    if (PreloadLevels) co_await PreloadSchoolScene();

    ShowEndless(searching);
    operation();
    co_await Until([this] {
        const Ref<Client> client = FindClient();
        return client && client->Started;
    });

    SetText(Status, "Loading level assets");
    // Without a preload, a reading of 1 at this point would end the loop below at once, so the
    // routine waits for the progress to fall below it.
    co_await Until([this] { return PreloadLevels || LevelLoading::LevelLoadingProgress() < 1; });
    ShowProgress(0);
    // The level was loaded before the room was entered, so there is no progress left to follow.
    if (PreloadLevels) co_return ShowFinished(byCode);
    while (true) {
        const float progress = Clamp01(LevelLoading::LevelLoadingProgress() / kLoadedProgress);
        ShowProgress(progress);
        if (progress >= 1) co_return ShowFinished(byCode);
        co_await NextFrame();
    }
}

Routine Connection::PreloadSchoolScene() {
    LevelLoading::PreloadLevel(std::string(kSchool));
    SetText(Status, "Pre-loading level assets");
    ShowProgress(0);
    while (true) {
        const float progress = Clamp01(LevelLoading::LevelPreLoadingProgress() / kLoadedProgress);
        ShowProgress(progress);
        // The frame passes before the test, so the full bar is drawn once before the routine
        // returns.
        co_await NextFrame();
        if (progress >= 1) co_return;
    }
}

// For waits of unknown length. It and ShowProgress each switch the other's bar off, so one of the
// two is seen at a time.
void Connection::ShowEndless(const std::string& status) {
    SetText(Status, status);
    SetText(Percentage, "...");
    SetActive(ContinuousSlider, true);
    if (normalSlider) normalSlider->object.SetActive(false);
}

void Connection::ShowProgress(float progress) {
    SetActive(ContinuousSlider, false);
    if (normalSlider) normalSlider->object.SetActive(true);
    if (normalSlider) normalSlider->SetValueWithoutNotify(progress);
    // Rounded up, so that 0.421 shows as 43% and any progress above 0 as at least 1%.
    SetText(Percentage, format("{}%", CeilToInt(progress * kPercent)));
}

void Connection::ShowFinished(bool byCode) {
    ShowProgress(1);
    // Whoever opened the room or came through public play can name the mode at once. Whoever
    // joined by code reads a random text until the first listed player has a name, and then the
    // mode is shown. The wait also ends if the manager goes away.
    if (!byCode) return SetText(Status, GetLoadingText());
    SetText(Status, SceneLoader::GetRandomText());
    StartRoutine([](Ref<Connection> screen) -> Routine {
        co_await Until([] {
            const Ref<MultiplayerManager> manager = MultiplayerManager::instance;
            return !manager || (!manager->PlayerList.empty() && !manager->PlayerList.front().username.empty());
        });
        if (screen) SetText(screen->Status, screen->GetLoadingText());
    }(*this));
}

// A visible room takes its mode from the lobby. In a private room the master reads the settings
// from his own panel and the others read the manager's current ones; without either, the default
// settings decide.
std::string Connection::GetLoadingText() const {
    const Ref<Client> client = FindClient();
    if (!client) return std::string(kCompetitiveLabel);
    if (client->service.Room().access.visible) {
        return std::string(client->GetLobby() == Client::kCooperative ? kCooperativeLabel : kCompetitiveLabel);
    }
    MultiplayerManager::GameSettings settings;
    if (client->service.IsMaster()) {
        if (const Ref<LobbyPlayerListing> panel = Find<LobbyPlayerListing>()) settings = panel->Settings;
    } else if (MultiplayerManager::instance) {
        settings = MultiplayerManager::instance->CurrentSettings;
    }
    return std::string(settings.PickedTovin == MultiplayerManager::GameSettings::kComputerTovin ? kCooperativeLabel
                                                                                                : kCompetitiveLabel);
}

void Connection::Cancel() {
    // The start-up is still running, so it is left to go on. The loading screen closes and the
    // link is forgotten, which keeps HideOverlayWhenFilled from joining the room later.
    if (SliderUpdateValue) {
        SetActive(LoadingScreen, false);
        InputManager::MPJoin = false;
        InputManager::MPID.clear();
        if (InputManager::MPLobby != InputManager::kNoLobby) {
            if (code) code->SetValueWithoutNotify("");
            InputManager::MPLobby = InputManager::kNoLobby;
        }
        return;
    }
    const Ref<Client> client = FindClient();
    // Once the game has started there is no turning back from this screen.
    if (client && client->Started) return;
    // Stopped before the client is told, so EnterRoom cannot go on with its operation after the
    // cancel.
    StopAllRoutines();
    SetActive(LoadingScreen, false);
    if (client) client->CancelConnection();
}

// Static, so that code without a reference to the screen can report to it. Without a screen the
// text is dropped.
void Connection::SetStatus(const std::string& text) {
    const Ref<Connection> screen = Find<Connection>();
    if (screen && screen->Status) screen->Status->text = text;
}

// Unlike Cancel it leaves the client alone, since EnterRoom calls it before its operation has run.
void Connection::DisableScreen() {
    StopAllRoutines();
    SetActive(LoadingScreen, false);
}

}  // namespace zt
