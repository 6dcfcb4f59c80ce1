/*
 * Shows the other players of the room in a few lobby slots and turns the host's dropdowns and text
 * fields into Settings. Update polls the room, compares a signature text with the last one and
 * rebuilds the list when it differs. A slot that gets a new name starts a picture routine, and
 * these routines take turns through one shared flag, because their results arrive in static fields
 * of AccountManager. Start wires the controls: a text field has one handler that runs while the
 * text changes and one that settles the value when editing ends. The controls are used without
 * further tests once HasControls has passed.
 */
#include "game/multiplayer/LobbyPlayerListing.h"

#include <regex>

#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/core/InputManager.h"
#include "game/multiplayer/AvatarPortrait.h"
#include "game/multiplayer/Client.h"
#include "game/online/AccountManager.h"
#include "wire/Names.h"

namespace zt {
namespace {

const Registration<LobbyPlayerListing> registration{"LobbyPlayerListing"};

using GameSettings = MultiplayerManager::GameSettings;

// The local player counts as shown although he gets no slot. With three slots that makes 4, so a
// room of 6 reads "(+2 Players)".
constexpr int kShownPlayers = LobbyPlayerListing::kSlots + 1;
constexpr float kPicturePopup = 5;
// Indexed by the dropdown's choice, so the order here has to match the order of the options on
// screen. The same holds for kRespawnSeconds, where the 0 at index 0 means no respawning.
constexpr auto kRoomSizes = std::to_array({2, 3, 4, 8, 12, 16});
constexpr int kPresetRoomSize = 2;  ///< the index of 4
constexpr auto kRespawnSeconds = std::to_array({0, 15, 30, 60, 120});
constexpr int kFewestNotebooks = 2;
constexpr int kMostNotebooks = 100;
constexpr int kGroundFloorNotebooks = 7;
constexpr int kAllNotebooks = 9;
constexpr float kSlowestTovin = 0.06f;
constexpr float kFastestTovin = 50;
constexpr float kSlowestPlayer = 10;
constexpr float kFastestPlayer = 100;
constexpr float kLongestCooldown = 30;

/// The field shows the value without raising its change.
void Show(const Ref<TextField>& field, const std::string& text) {
    // The handlers below call this from inside the field's own change event, so raising it again
    // would run them a second time. As no listener runs, the caller has to write the matching
    // setting itself.
    if (field) field->SetValueWithoutNotify(text);
}

std::string NumberText(float value) {
    return FormatFloat(value);
}

Ref<Client> TheClient() {
    const Ref<MultiplayerManager> manager = MultiplayerManager::instance;
    // The manager's client comes first, and the search through the scene is only the fallback. The
    // result can still be null, so callers test it.
    if (manager && manager->client) return manager->client;
    return Find<Client>();
}

/// The options of a rebuilt list keep the choice, lowered to the last one; a lowered choice counts as a new one.
void Rebuild(Dropdown& dropdown, std::vector<std::string> options) {
    // Read before the options are replaced, since the old choice decides what happens next. Going
    // from nine notebook options to seven, index 8 becomes 6, and the raised change lets
    // OnNotebooks store 7 in place of 9.
    const int before = dropdown.Value();
    dropdown.options = std::move(options);
    const int last = static_cast<int>(dropdown.options.size()) - 1;
    if (before > last) {
        dropdown.SetValueWithoutNotify(last);
        dropdown.onValueChanged.Raise(last);
    } else {
        dropdown.SetValueWithoutNotify(before);
    }
}

}  // namespace

void LobbyPlayerListing::Describe(Fields& fields) {
    using Self = LobbyPlayerListing;
    fields.Optional("Player_1", &Self::Player_1).Optional("Player_2", &Self::Player_2);
    fields.Optional("Player_3", &Self::Player_3).Optional("MorePlayerCount", &Self::MorePlayerCount);
    fields.Optional("HostControls", &Self::HostControls).Optional("SettingsPanel", &Self::SettingsPanel);
    fields.Optional("CharacterEnabler", &Self::CharacterEnabler).Optional("GoButton", &Self::GoButton);
    // The one reference described here that HasControls does not ask for, so the list also works
    // when it is not set.
    fields.Optional("DefaultPicture", &Self::DefaultPicture);
    fields.Optional("MaxPlayerDropdown", &Self::MaxPlayerDropdown);
    fields.Optional("RandomEventsDropdown", &Self::RandomEventsDropdown);
    fields.Optional("SecondFloorDropdown", &Self::SecondFloorDropdown);
    fields.Optional("NotebooksDropdown", &Self::NotebooksDropdown);
    fields.Optional("NotebooksCustomField", &Self::NotebooksCustomField);
    fields.Optional("CustomTovinDropdown", &Self::CustomTovinDropdown);
    fields.Optional("InProgressDropdown", &Self::InProgressDropdown).Optional("QuizDropdown", &Self::QuizDropdown);
    fields.Optional("SodaFriendlyFireDropdown", &Self::SodaFriendlyFireDropdown);
    fields.Optional("NotebookRespawningDropdown", &Self::NotebookRespawningDropdown);
    fields.Optional("PerPlayerPickupsDropdown", &Self::PerPlayerPickupsDropdown);
    fields.Optional("TovinSpeedField", &Self::TovinSpeedField);
    fields.Optional("InfiniteItemsDropdown", &Self::InfiniteItemsDropdown);
    fields.Optional("PlayerSpeedField", &Self::PlayerSpeedField);
    fields.Optional("InfiniteCooldownField", &Self::InfiniteCooldownField);
    fields.State("CurrentlyFetchingProfilePicture", &Self::CurrentlyFetchingProfilePicture);
    fields.Action("UpdateList", &Self::UpdateList).Action("OnMaxPlayersChanged", &Self::OnMaxPlayersChanged);
    fields.Action("EnableCharacter", &Self::EnableCharacter).Action("StartTheGame", &Self::StartTheGame);
}

void LobbyPlayerListing::Start() {
    // Each control is dereferenced below without a test of its own, so a single missing reference
    // leaves all of them without listeners.
    if (!HasControls()) return;
    // The inner lambda copies the member pointer, because the parameter is gone by the time the
    // event is raised.
    const auto onIndex = [this](const Ref<Dropdown>& dropdown, void (LobbyPlayerListing::*handler)(int)) {
        dropdown->onValueChanged.AddListener(*this, [this, handler](int i) { (this->*handler)(i); });
    };
    // Two handlers are needed per field: the first has to tolerate half-typed numbers, the second
    // may correct whatever is left.
    const auto onText = [this](const Ref<TextField>& field, void (LobbyPlayerListing::*change)(const std::string&),
                               void (LobbyPlayerListing::*end)(const std::string&)) {
        field->onValueChanged.AddListener(*this, [this, change](const std::string& text) { (this->*change)(text); });
        field->onEndEdit.AddListener(*this, [this, end](const std::string& text) { (this->*end)(text); });
    };
    onIndex(MaxPlayerDropdown, &LobbyPlayerListing::OnMaxPlayersChanged);
    onIndex(RandomEventsDropdown, &LobbyPlayerListing::OnRandomEvents);
    onIndex(SecondFloorDropdown, &LobbyPlayerListing::OnSecondFloor);
    onIndex(NotebooksDropdown, &LobbyPlayerListing::OnNotebooks);
    onIndex(CustomTovinDropdown, &LobbyPlayerListing::OnCustomTovin);
    onIndex(NotebookRespawningDropdown, &LobbyPlayerListing::OnNotebookRespawning);
    onIndex(InfiniteItemsDropdown, &LobbyPlayerListing::OnInfiniteItems);
    // These two settings keep the bare index, so the order of the options is part of their
    // meaning.
    InProgressDropdown->onValueChanged.AddListener(*this, [this](int i) { Settings.JoinInProgress = i; });
    QuizDropdown->onValueChanged.AddListener(*this, [this](int i) { Settings.QuizUsage = i; });
    SodaFriendlyFireDropdown->onValueChanged.AddListener(*this,
                                                         [this](int i) { Settings.AllowSodaFriendlyFire = i == 1; });
    PerPlayerPickupsDropdown->onValueChanged.AddListener(*this,
                                                         [this](int i) { Settings.AllowPerPlayerPickups = i == 1; });
    onText(NotebooksCustomField, &LobbyPlayerListing::OnNotebooksCustom, &LobbyPlayerListing::OnNotebooksCustomEnd);
    onText(TovinSpeedField, &LobbyPlayerListing::OnTovinSpeed, &LobbyPlayerListing::OnTovinSpeedEnd);
    onText(PlayerSpeedField, &LobbyPlayerListing::OnPlayerSpeed, &LobbyPlayerListing::OnPlayerSpeedEnd);
    onText(InfiniteCooldownField, &LobbyPlayerListing::OnInfiniteCooldown, &LobbyPlayerListing::OnInfiniteCooldownEnd);
}

bool LobbyPlayerListing::HasControls() const {
    // The fold is true only when every reference is set.
    const auto set = [](const auto&... refs) { return (static_cast<bool>(refs) && ...); };
    return set(Player_1, Player_2, Player_3, MorePlayerCount, HostControls, SettingsPanel, CharacterEnabler, GoButton,
               MaxPlayerDropdown, RandomEventsDropdown, SecondFloorDropdown, NotebooksDropdown, NotebooksCustomField,
               CustomTovinDropdown, InProgressDropdown, QuizDropdown, SodaFriendlyFireDropdown,
               NotebookRespawningDropdown, PerPlayerPickupsDropdown, TovinSpeedField, InfiniteItemsDropdown,
               PlayerSpeedField, InfiniteCooldownField);
}

void LobbyPlayerListing::OnEnable() {
    // Taken before the list is built, so that the next Update finds no difference and does not
    // build it again.
    lastRoom = RoomSignature();
    if (!HasControls()) return;
    UpdateList();
    // Preselects the room size 4 silently; OnMaxPlayersChanged does not run and the room keeps the
    // size it has.
    MaxPlayerDropdown->SetValueWithoutNotify(kPresetRoomSize);
    // Hidden until Update has found out whether the local player is the host.
    HostControls->SetActive(false);
    SettingsPanel->SetActive(false);
    CharacterEnabler->SetActive(false);
    GoButton->SetActive(false);
}

std::string LobbyPlayerListing::RoomSignature() const {
    const Ref<Client> client = TheClient();
    if (!client || !client->service.InRoom()) return {};
    // Two players give a text such as "Room|1:Ann|2:Bob". A join, a departure, a new nickname or a
    // changed order alters it, but a changed property such as the avatar does not, which is why
    // Update paints the portraits on its own.
    std::string signature = client->service.Room().name;
    for (const RoomPlayer& player : client->service.Room().players) {
        signature += format("|{}:{}", player.actor, player.nickname);
    }
    return signature;
}

void LobbyPlayerListing::Update() {
    if (!HasControls()) return;
    // The room's joins and departures, as the service reports them.
    if (std::string room = RoomSignature(); room != lastRoom) {
        lastRoom = std::move(room);
        UpdateList();
    }
    const Ref<Client> client = TheClient();
    // While the room is visible, nothing below runs and the panels stay as they were last set.
    if (!client || !client->service.InRoom() || client->service.Room().access.visible) return;
    PaintPortraits(client->service.OtherPlayers());
    const wire::RoomInfo& room = client->service.Room();
    // Worked out anew each frame, so the controls follow when another player becomes the master,
    // and they vanish once the room closes or the game has started.
    const bool host = client->service.IsMaster() && room.access.open && !client->Started;
    HostControls->SetActive(host);
    SettingsPanel->SetActive(host);
    GoButton->SetActive(room.players.size() > 1);
}

void LobbyPlayerListing::UpdateList() {
    if (!HasControls()) return;
    const Ref<Client> client = TheClient();
    const std::array<Ref<Object>, kSlots> slots{Player_1, Player_2, Player_3};
    // Outside a room every slot is emptied too, or the names of the last room would stay on
    // screen.
    if (!client || !client->service.InRoom()) {
        MorePlayerCount->object.SetActive(false);
        for (const Ref<Object>& slot : slots) FillSlot(slot, nullptr);
        return;
    }
    const int players = static_cast<int>(client->service.Room().players.size());
    MorePlayerCount->object.SetActive(players > kShownPlayers);
    MorePlayerCount->text = format("(+{0} Players)", players - kShownPlayers);
    // Needs a client and does not test for one, so it has to come after the early return above.
    RebuildTovinChoice();

    const std::vector<RoomPlayer> others = client->service.OtherPlayers();
    const int otherCount = static_cast<int>(others.size());
    std::string placeholder = "Default: 7 (2-100)";
    // The larger bound is tested first, since 6 others would also pass the test for 3. The count
    // leaves out the local player: 3 others mean a room of 4. Only the hint changes here, not the
    // setting.
    if (otherCount >= 6) {
        placeholder = "Default: 9 (2-100)";
    } else if (otherCount >= 3) {
        placeholder = "Default: 8 (2-100)";
    }
    if (NotebooksCustomField->placeholder) NotebooksCustomField->placeholder->text = placeholder;
    for (size_t slot = 0; slot < slots.size(); ++slot)
        FillSlot(slots.at(slot), slot < others.size() ? &others[slot] : nullptr);
}

void LobbyPlayerListing::FillSlot(const Ref<Object>& slot, const RoomPlayer* player) {
    const Ref<Text> name = slot->GetInChildren<Text>();
    const Ref<Object> holder = slot->FindChild("Picture");
    const Ref<Image> picture = holder ? holder->Get<Image>() : Ref<Image>();
    // A slot never shows an empty picture, which would be a white square: the default stands until one comes.
    if (!player) {
        // Switching the slot off also makes the next player who gets it count as new in the test
        // below, which starts his picture fetch.
        slot->SetActive(false);
        if (name) name->text.clear();
        if (picture) picture->image = DefaultPicture;
        return;
    }
    const std::string nickname = player->nickname.empty() ? "(null)" : player->nickname;
    // Names are compared without their tags because the fetch writes a coloured one back:
    // "<color=green>Ann" still equals "Ann", and the picture is not fetched again on every change
    // of the room. When a departure moves the others up, the names differ and the slots are filled
    // anew.
    if (!slot->IsActiveSelf() || (name && !name->text.empty() && RemoveTags(name->text) != RemoveTags(nickname))) {
        slot->SetActive(true);
        if (name) name->text = nickname;
        StartRoutine(FetchProfilePicture(nickname, picture, name));
    }
    slot->SetActive(true);
}

void LobbyPlayerListing::PaintPortraits(const std::vector<RoomPlayer>& others) const {
    const std::array<Ref<Object>, kSlots> slots{Player_1, Player_2, Player_3};
    // Slots and players pair up by position, as in UpdateList, and both lists limit the loop. A
    // player without the property leaves the portrait in his slot as it is.
    for (size_t slot = 0; slot < slots.size() && slot < others.size(); ++slot) {
        const Ref<AvatarPortrait> portrait = slots.at(slot)->GetInChildren<AvatarPortrait>();
        const auto avatar = others[slot].properties.find("avatar");
        if (portrait && avatar != others[slot].properties.end()) {
            portrait->Apply(PlayerAvatarApplier::Look::Read(avatar->second));
        }
    }
}

void LobbyPlayerListing::RebuildTovinChoice() {
    const Ref<Client> client = TheClient();
    std::vector<std::string> options{
        "Random", "AI",
        "<color=green>" + MultiplayerManager::ShownName(client->service.LocalPlayer().nickname) + "</color>"};
    // Runs parallel to the options: the two fixed choices, the local player at index 2, the others
    // from 3 on. OnCustomTovin counts on this order when it turns an index back into an actor.
    std::vector<int> actors{GameSettings::kRandomTovin, GameSettings::kComputerTovin, client->LocalActor()};
    for (const RoomPlayer& other : client->service.OtherPlayers()) {
        options.push_back(other.nickname);
        actors.push_back(other.actor);
    }
    // A chosen head teacher keeps his choice by who he is, not by where he stands in the list; one who left leaves
    // the choice to chance, so that a game never starts without one.
    if (Settings.PickedTovin > 0) {
        const auto found = std::ranges::find(actors, Settings.PickedTovin);
        const int index = found == actors.end() ? 0 : static_cast<int>(found - actors.begin());
        CustomTovinDropdown->options = std::move(options);
        CustomTovinDropdown->SetValueWithoutNotify(index);
        // The dropdown was set silently, so OnCustomTovin does not run and the setting has to be
        // reset by hand.
        if (found == actors.end()) Settings.PickedTovin = GameSettings::kRandomTovin;
        return;
    }
    // A pick that is not above 0 names no actor of the room, so keeping its index is enough.
    Rebuild(*CustomTovinDropdown, std::move(options));
}

// The parameters are values because the routine outlives the call that starts it; a reference to
// FillSlot's local nickname would dangle.
Routine LobbyPlayerListing::FetchProfilePicture(std::string username, Ref<Image> picture, Ref<Text> nameText) {
    if (picture) picture->image = DefaultPicture;
    // Only one fetch may be under way, since a second would overwrite the static results of the
    // first.
    co_await Until([this] { return !CurrentlyFetchingProfilePicture; });
    // A name that starts with a tag is not looked up and keeps the default picture.
    if (username.starts_with("<") || !AccountManager::hasInstance()) co_return;
    // A fetch that fails leaves the last one's picture and tag behind, which belong to somebody else.
    AccountManager::LatestGotProfilePicture = {};
    AccountManager::LatestUserTag.clear();
    AccountManager::GetProfilePicture(RemoveTags(username));
    // Nothing suspends between the end of the wait and this line, so no other waiting routine can
    // slip in before the flag is set.
    CurrentlyFetchingProfilePicture = true;
    float timeout = kPictureTimeout;
    co_await NextFrame();
    while (AccountManager::RetrievingProfilePicture && timeout > 0) {
        timeout -= Time::UnscaledDelta();
        co_await NextFrame();
    }
    // Cleared on success and on timeout alike, or every later fetch would wait forever. The
    // results are read below without another suspension, so the next routine cannot replace them
    // first.
    CurrentlyFetchingProfilePicture = false;
    // A used-up timeout counts as a failure even if the answer came in that last frame. The name
    // keeps its plain form.
    if (timeout <= 0) {
        if (picture) picture->image = DefaultPicture;
        InputManager::DisplayEvent("Profile picture for " + username + " is unavailable at this time.", kPicturePopup,
                                   &EventMessage::Disappear);
        co_return;
    }
    const bool arrived = static_cast<bool>(AccountManager::LatestGotProfilePicture);
    if (picture) picture->image = arrived ? AccountManager::LatestGotProfilePicture : DefaultPicture;
    // The tag is used only together with a picture; without one the name stays uncoloured.
    if (nameText) nameText->text = NameTagColor(arrived ? AccountManager::LatestUserTag : "", username);
}

std::string LobbyPlayerListing::NameTagColor(const std::string& tag, const std::string& user) {
    // Case does not matter, so "Creator" and "creator" give the same colour. An unknown or empty
    // tag returns the name unchanged.
    const std::string kind = ToLower(tag);
    if (kind == "creator") return "<color=green>" + user;
    if (kind == "helper") return "<color=#2f98ad>" + user;
    if (kind == "dev" || kind == "verified") return "<color=blue>" + user;
    if (kind == "yt") return user + " <color=red>YT";
    if (kind == "supporter") return "<color=yellow>" + user;
    return user;
}

std::string LobbyPlayerListing::RemoveTags(const std::string& text) {
    // The match is the shortest possible: "<b>Ann</b>" loses its two tags and keeps "Ann", where a
    // greedy one would swallow the whole text. A "<" without a later ">" stays.
    static const std::regex tags("<.*?>");
    return std::regex_replace(text, tags, "");
}

void LobbyPlayerListing::OnMaxPlayersChanged(int index) {
    const Ref<Client> client = TheClient();
    if (!client || !client->service.IsMaster()) return;
    const bool listed = index >= 0 && index < static_cast<int>(kRoomSizes.size());
    // Index 3 asks for 8 players; an index outside the table falls back to 4.
    client->SetMaxPlayers(listed ? kRoomSizes.at(index) : kRoomSizes.at(kPresetRoomSize));
}

void LobbyPlayerListing::EnableCharacter(int i) {
    // The call flips the entry rather than setting it, so calling twice restores it. An index
    // outside the list does nothing.
    if (i < 0 || i >= static_cast<int>(Settings.CharacterActivated.size())) return;
    Settings.CharacterActivated.at(i) = !Settings.CharacterActivated.at(i);
}

void LobbyPlayerListing::StartTheGame() {
    const Ref<Client> client = TheClient();
    // Tests the number of players itself, as somebody may have left since the button was last
    // shown.
    if (client && client->service.Room().players.size() > 1) client->StartPreGame();
}

// The rules.

void LobbyPlayerListing::OnRandomEvents(int i) {
    // The first option means on here, unlike the soda and pickup choices, where index 1 does.
    Settings.RandomEvents = i == 0;
}

void LobbyPlayerListing::OnSecondFloor(int i) {
    Settings.SecondFloor = i == 0;
    std::vector<std::string> options{"Automatic"};
    // The list starts at "Automatic" and goes on with 2, so index i stands for i + 1 notebooks: up
    // to index 8 with the second floor, up to 6 without.
    const int most = Settings.SecondFloor ? kAllNotebooks : kGroundFloorNotebooks;
    for (int count = kFewestNotebooks; count <= most; ++count) options.push_back(std::to_string(count));
    Rebuild(*NotebooksDropdown, std::move(options));
}

void LobbyPlayerListing::OnNotebooks(int i) {
    // While notebooks respawn, the custom field owns the setting and this choice must not
    // overwrite it.
    if (Settings.AllowNotebookRespawning <= 0) Settings.Notebooks = i == 0 ? GameSettings::kAutomatic : i + 1;
    // The field mirrors the choice even while hidden, so switching respawning on carries the same
    // number over.
    Show(NotebooksCustomField, i == 0 ? "" : std::to_string(i + 1));
}

void LobbyPlayerListing::OnNotebooksCustom(const std::string& text) {
    if (Settings.AllowNotebookRespawning <= 0) return;
    const std::optional<int> typed = ParseInt(text);
    if (!typed) {
        Settings.Notebooks = GameSettings::kAutomatic;
        return;
    }
    int count = *typed;
    // A 1 is let through because 15 begins with it; OnNotebooksCustomEnd raises it to 2 if nothing
    // follows. A 0 becomes 2 at once, and 150 becomes 100.
    if (count <= 0) {
        count = kFewestNotebooks;
        Show(NotebooksCustomField, std::to_string(count));
    } else if (count > kMostNotebooks) {
        count = kMostNotebooks;
        Show(NotebooksCustomField, std::to_string(count));
    }
    Settings.Notebooks = count;
}

void LobbyPlayerListing::OnNotebooksCustomEnd(const std::string& text) {
    if (Settings.AllowNotebookRespawning <= 0) return;
    const std::optional<int> typed = ParseInt(text);
    // Text that is no number is cleared only now, so that the field can be empty while somebody
    // retypes it. The upper bound is left to OnNotebooksCustom.
    if (!typed) {
        Show(NotebooksCustomField, "");
        Settings.Notebooks = GameSettings::kAutomatic;
    } else if (*typed <= 1) {
        Show(NotebooksCustomField, std::to_string(kFewestNotebooks));
        Settings.Notebooks = kFewestNotebooks;
    }
}

void LobbyPlayerListing::OnCustomTovin(int i) {
    const Ref<Client> client = TheClient();
    if (i == 0) {
        Settings.PickedTovin = GameSettings::kRandomTovin;
    } else if (i == 1) {
        Settings.PickedTovin = GameSettings::kComputerTovin;
    } else if (i == 2) {
        // Stores the actor number and not the index, since positions in the list shift as players
        // come and go.
        Settings.PickedTovin = client ? client->LocalActor() : GameSettings::kRandomTovin;
    } else {
        const std::vector<RoomPlayer> others = client ? client->service.OtherPlayers() : std::vector<RoomPlayer>{};
        // A negative index turns into a huge unsigned number, so it fails the same bound as one
        // past the end, and both give the random choice.
        const size_t other = static_cast<size_t>(i - 3);
        Settings.PickedTovin = other < others.size() ? others[other].actor : GameSettings::kRandomTovin;
    }
}

void LobbyPlayerListing::OnNotebookRespawning(int i) {
    const bool listed = i >= 0 && i < static_cast<int>(kRespawnSeconds.size());
    // Has to be written before the handlers below run, because both look at it to decide whether
    // the number of notebooks is theirs to set.
    Settings.AllowNotebookRespawning = listed ? kRespawnSeconds.at(i) : 0;
    const bool respawning = Settings.AllowNotebookRespawning > 0;
    NotebooksCustomField->object.SetActive(respawning);
    NotebooksDropdown->object.SetActive(!respawning);
    // The setting is taken over from whichever control is now shown. Without this it would keep
    // the value of the hidden one until the next edit.
    if (respawning) {
        OnNotebooksCustom(NotebooksCustomField->Value());
    } else {
        OnNotebooks(NotebooksDropdown->Value());
    }
}

void LobbyPlayerListing::OnTovinSpeed(const std::string& text) {
    const std::optional<float> typed = ParseFloat(text);
    if (!typed) {
        Settings.TovinSpeed = GameSettings::kAutomatic;
        return;
    }
    float speed = *typed;
    // Only a negative value is corrected here. A 0 passes, since 0.5 begins with it, and is stored
    // as typed until OnTovinSpeedEnd lifts anything below 0.06.
    if (speed < 0) {
        speed = kSlowestTovin;
        Show(TovinSpeedField, NumberText(speed));
    } else if (speed > kFastestTovin) {
        speed = kFastestTovin;
        Show(TovinSpeedField, NumberText(speed));
    }
    Settings.TovinSpeed = speed;
}

void LobbyPlayerListing::OnTovinSpeedEnd(const std::string& text) {
    const std::optional<float> typed = ParseFloat(text);
    if (!typed) {
        Show(TovinSpeedField, "");
        Settings.TovinSpeed = GameSettings::kAutomatic;
    } else if (*typed < kSlowestTovin || *typed > kFastestTovin) {
        Settings.TovinSpeed = *typed < kSlowestTovin ? kSlowestTovin : kFastestTovin;
        Show(TovinSpeedField, NumberText(Settings.TovinSpeed));
    }
}

void LobbyPlayerListing::OnPlayerSpeed(const std::string& text) {
    const std::optional<float> typed = ParseFloat(text);
    // Unlike the other speed, this one has no automatic value, so unreadable text leaves the last
    // speed standing until editing ends.
    if (!typed) return;
    float speed = *typed;
    // A 3 passes although it is below the slowest speed, because 35 begins with it. A negative
    // value becomes 10, and 250 becomes 100.
    if (speed < 0) {
        speed = kSlowestPlayer;
        Show(PlayerSpeedField, NumberText(speed));
    } else if (speed > kFastestPlayer) {
        speed = kFastestPlayer;
        Show(PlayerSpeedField, NumberText(speed));
    }
    Settings.PlayerSpeed = speed;
}

void LobbyPlayerListing::OnPlayerSpeedEnd(const std::string& text) {
    const std::optional<float> typed = ParseFloat(text);
    if (!typed || *typed < kSlowestPlayer || *typed > kFastestPlayer) {
        // Missing and too low both end at 10; only a readable value above 100 ends at 100.
        Settings.PlayerSpeed = typed && *typed > kFastestPlayer ? kFastestPlayer : kSlowestPlayer;
        Show(PlayerSpeedField, NumberText(Settings.PlayerSpeed));
    }
}

void LobbyPlayerListing::OnInfiniteItems(int i) {
    Settings.AllowInfiniteItems = i == 1;
    // The parent is switched, not the field alone, so everything in that row comes and goes with
    // it.
    if (const Ref<Object> row = InfiniteCooldownField->object.Parent()) row->SetActive(Settings.AllowInfiniteItems);
}

void LobbyPlayerListing::OnInfiniteCooldown(const std::string& text) {
    const std::optional<float> typed = ParseFloat(text);
    // Unreadable text counts as 0 but is not rewritten, so the field can be cleared while typing.
    // Both limits can be enforced at once here, since no valid number begins with a value below 0;
    // 45 becomes 30.
    float cooldown = typed.value_or(0);
    if (typed && (cooldown < 0 || cooldown > kLongestCooldown)) {
        cooldown = std::clamp(cooldown, 0.0f, kLongestCooldown);
        Show(InfiniteCooldownField, NumberText(cooldown));
    }
    Settings.InfiniteItemCooldown = cooldown;
}

void LobbyPlayerListing::OnInfiniteCooldownEnd(const std::string& text) {
    const std::optional<float> typed = ParseFloat(text);
    if (!typed || *typed < 0 || *typed > kLongestCooldown) {
        // An empty field ends as a written 0, which matches what was stored while typing.
        Settings.InfiniteItemCooldown = std::clamp(typed.value_or(0), 0.0f, kLongestCooldown);
        Show(InfiniteCooldownField, NumberText(Settings.InfiniteItemCooldown));
    }
}

}  // namespace zt
