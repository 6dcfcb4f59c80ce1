/*
 * Drives the lobby's room panel, avatar editor, name checks and start-up, mostly through the
 * widgets and events a player would use, and reads back the stored rules, settings and shown
 * texts. Fixtures build their scenes from inline markup before a test touches a widget. Where a
 * server answers, the tests wait in loops with a time limit instead of counting frames, because a
 * reply comes at no fixed frame. The five extra clients of the full room are served only while
 * their fixture's wait helper runs. The start-up test runs one body over a table of server
 * options.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/core/Settings.h"
#include "game/multiplayer/Client.h"
#include "game/multiplayer/Connection.h"
#include "game/multiplayer/LobbyPlayerListing.h"
#include "game/multiplayer/PlayerAvatarApplier.h"
#include "game/multiplayer/PlayerAvatarSettings.h"
#include "game/multiplayer/SimpleCodeDetails.h"
#include "game/multiplayer/Turntable.h"
#include "game/multiplayer/WordsFilter.h"
#include "game/online/AccountManager.h"
#include "support/Hands.h"
#include "support/OnlineStage.h"
#include "support/TestServer.h"
#include "wire/Names.h"
#include "wire/Value.h"

namespace zt {
namespace {

using GameSettings = MultiplayerManager::GameSettings;

/// The room panel of the lobby, without a room.
class RoomPanelTest : public Stage {
protected:
    void SetUp() override {
        Show(
            R"(<Object name="Lobby"><Canvas/><Prefab source="multiplayer/RoomPanel" name="Room Panel" active="1"/></Object>)",
            "MM_Connect");
    }

    static LobbyPlayerListing& panel() { return The<LobbyPlayerListing>(); }
    static GameSettings& rules() { return panel().Settings; }
    static Dropdown& Choice(std::string_view rule) { return *The(rule).FindChild("Control")->Get<Dropdown>(); }
    // A rule's widget is a child called Control of the object named after the rule. The notebook
    // rule has a second field, Custom, beside its dropdown, so the child's name can be given.
    static TextField& Field(std::string_view rule, std::string_view child = "Control") {
        return *The(rule).FindChild(child)->Get<TextField>();
    }
    /// Typing, then leaving the field.
    static void Type(TextField& field, const std::string& text, bool end) {
        // SetValue raises the change event, as typing would, and the field's handler may rewrite
        // the text. The end event is raised by hand and carries the text as it stands after that,
        // which can already be a clamped number.
        field.SetValue(text);
        if (end) field.onEndEdit.Raise(field.Value());
    }
};

TEST_F(RoomPanelTest, NumbersAreClampedAndTheFieldShowsTheClamp) {
    struct Case {
        const char* rule;
        const char* typed;
        bool end;
        float GameSettings::*stored;
        float expected;
        const char* shown;
    };
    // A number under the minimum may be the beginning of a longer one, so it is stored as typed
    // and raised when the field is left: Player Speed 5 stays 5, then becomes 10. Negative numbers
    // and those over the maximum change at once, as -3 to 0.06 and 70 to 50. Leaving the field
    // empty gives -1 for the head teacher, 10 for the player and 0 for the cooldown.
    const Case cases[] = {
        {"Head Teacher Speed", "-3", false, &GameSettings::TovinSpeed, 0.06f, "0.06"},
        {"Head Teacher Speed", "0.01", false, &GameSettings::TovinSpeed, 0.01f, "0.01"},
        {"Head Teacher Speed", "0.01", true, &GameSettings::TovinSpeed, 0.06f, "0.06"},
        {"Head Teacher Speed", "70", false, &GameSettings::TovinSpeed, 50, "50"},
        {"Head Teacher Speed", "", true, &GameSettings::TovinSpeed, -1, ""},
        {"Player Speed", "5", false, &GameSettings::PlayerSpeed, 5, "5"},
        {"Player Speed", "5", true, &GameSettings::PlayerSpeed, 10, "10"},
        {"Player Speed", "-1", false, &GameSettings::PlayerSpeed, 10, "10"},
        {"Player Speed", "300", true, &GameSettings::PlayerSpeed, 100, "100"},
        {"Player Speed", "", true, &GameSettings::PlayerSpeed, 10, "10"},
        {"Item Cooldown", "45", false, &GameSettings::InfiniteItemCooldown, 30, "30"},
        {"Item Cooldown", "-2", true, &GameSettings::InfiniteItemCooldown, 0, "0"},
        {"Item Cooldown", "", true, &GameSettings::InfiniteItemCooldown, 0, "0"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(format("{} \"{}\"{}", test.rule, test.typed, test.end ? " and done" : ""));
        TextField& field = Field(test.rule);
        // Replaces the last case's text without raising events. No case expects 1, so text left
        // over cannot pass for a result.
        field.SetValueWithoutNotify("1");
        Type(field, test.typed, test.end);
        EXPECT_FLOAT_EQ(rules().*test.stored, test.expected);
        EXPECT_EQ(field.Value(), test.shown);
    }
}

TEST_F(RoomPanelTest, TheNotebookChoiceFollowsTheFloorsAndTheRespawning) {
    Choice("Notebooks").SetValue(8);
    EXPECT_EQ(rules().Notebooks, 9);
    // Entry 1 closes the second floor. The list shrinks to seven entries, and the 9 chosen before
    // drops to 7 with it instead of pointing past the end.
    Choice("Second Floor").SetValue(1);
    EXPECT_FALSE(rules().SecondFloor);
    EXPECT_EQ(Choice("Notebooks").options.size(), 7u);
    EXPECT_EQ(rules().Notebooks, 7);

    // Respawning trades the list for a number of any size, and giving it up brings the list's choice back.
    Choice("Respawning").SetValue(2);
    EXPECT_EQ(rules().AllowNotebookRespawning, 30);
    EXPECT_TRUE(Field("Notebooks", "Custom").object.IsActiveSelf());
    EXPECT_FALSE(Choice("Notebooks").object.IsActiveSelf());
    Type(Field("Notebooks", "Custom"), "120", false);
    EXPECT_EQ(Field("Notebooks", "Custom").Value(), "100");
    EXPECT_EQ(rules().Notebooks, 100);
    Type(Field("Notebooks", "Custom"), "", true);
    EXPECT_EQ(rules().Notebooks, -1);
    // The emptied custom field has left -1 in the rule, so the 7 expected next has to come from
    // the dropdown, which kept its own choice while hidden.
    Choice("Respawning").SetValue(0);
    EXPECT_EQ(rules().Notebooks, 7);

    Choice("Infinite Items").SetValue(1);
    EXPECT_TRUE(rules().AllowInfiniteItems);
    EXPECT_TRUE(The("Item Cooldown").IsActiveSelf());
    Choice("Random Events").SetValue(1);
    Choice("Friendly Fire").SetValue(1);
    Choice("Join In Progress").SetValue(2);
    EXPECT_FALSE(rules().RandomEvents);
    EXPECT_TRUE(rules().AllowSodaFriendlyFire);
    EXPECT_EQ(rules().JoinInProgress, 2);
}

TEST_F(RoomPanelTest, NamesAreColouredByTheirTagAndReadWithoutTags) {
    // YT stands behind the name in red, while the other known tags colour the name itself. The
    // unknown teacher gives the bare name, just as no tag does.
    const std::pair<const char*, const char*> tags[] = {
        {"Creator", "<color=green>Oskaro"},
        {"helper", "<color=#2f98ad>Oskaro"},
        {"dev", "<color=blue>Oskaro"},
        {"verified", "<color=blue>Oskaro"},
        {"YT", "Oskaro <color=red>YT"},
        {"supporter", "<color=yellow>Oskaro"},
        {"", "Oskaro"},
        {"teacher", "Oskaro"},
    };
    for (const auto& [tag, coloured] : tags)
        EXPECT_EQ(LobbyPlayerListing::NameTagColor(tag, "Oskaro"), coloured) << tag;
    EXPECT_EQ(LobbyPlayerListing::RemoveTags("<color=yellow>~</color>Ben <b>2"), "~Ben 2");
}

TEST_F(RoomPanelTest, TheCodeIsMaskedByItsLengthAndTheChoiceIsKept) {
    EXPECT_EQ(SimpleCodeDetails::CensorText("048213"), "******");
    EXPECT_EQ(SimpleCodeDetails::CensorText(""), "");
    SimpleCodeDetails& code = The<SimpleCodeDetails>();
    const bool before = code.IsHidden;
    code.ToggleHideButton();
    EXPECT_EQ(Settings::GetBool("MP_HideText", false), !before);
    code.SetCoverup();
    EXPECT_TRUE(code.Coverups);
    EXPECT_TRUE(The("Cover").IsActiveSelf());
    The("Room Panel").SetActive(false);
    EXPECT_FALSE(The("Cover").IsActiveSelf());
}

TEST_F(RoomPanelTest, APictureThatDoesNotComeIsNeverTheLastPlayersOne) {
    Show(R"(<Object name="Account"><AccountManager/></Object>
            <Object name="Lobby"><Canvas/><Prefab source="multiplayer/RoomPanel" name="Room Panel" active="1"/></Object>)",
         "MM_Connect");
    // These statics stand for what the last successful fetch left behind. No picture comes for
    // Oskaro, so he must end up with the default one and a bare name, not with this picture or the
    // blue that dev gives.
    AccountManager::LatestGotProfilePicture = PictureRef("lobby/copy");
    AccountManager::LatestUserTag = "dev";
    Image& picture = *The("Player 1").FindChild("Picture")->Get<Image>();
    Text& name = *The("Player 1").GetInChildren<Text>(Inactive::Include);
    panel().StartRoutine(panel().FetchProfilePicture("Oskaro", picture, name));
    StepSeconds(1);
    EXPECT_EQ(picture.image, panel().DefaultPicture);
    EXPECT_EQ(name.text, "Oskaro");
}

/// A room panel whose pictures come from a real server.
class OnlineRoomPanelTest : public OnlineStage {};

TEST_F(OnlineRoomPanelTest, APictureShowsTheDefaultOneWhileItComesAndWhenTheServerRefusesIt) {
    Show(R"(<Object name="Account"><AccountManager/></Object>
            <Object name="Lobby"><Canvas/><Prefab source="multiplayer/RoomPanel" name="Room Panel" active="1"/></Object>)",
         "MM_Connect");
    LobbyPlayerListing& panel = The<LobbyPlayerListing>();
    Image& picture = *The("Player 1").FindChild("Picture")->Get<Image>();
    Text& name = *The("Player 1").GetInChildren<Text>(Inactive::Include);
    panel.UpdateList();
    EXPECT_EQ(picture.image, panel.DefaultPicture);

    panel.StartRoutine(panel.FetchProfilePicture("Nobody_Here", picture, name));
    // One frame gets the fetch under way. The flag has to be seen raised first, because a fetch
    // that never began would satisfy the wait below at once.
    Step();
    ASSERT_TRUE(panel.CurrentlyFetchingProfilePicture);
    EXPECT_EQ(picture.image, panel.DefaultPicture);
    ASSERT_TRUE(Await([&] { return !panel.CurrentlyFetchingProfilePicture; }));
    EXPECT_EQ(picture.image, panel.DefaultPicture);
    EXPECT_THAT(TakeFailures(), testing::ElementsAre(testing::HasSubstr("(Error Code 404)")));
}

/// Ada hosts a private room that fills up with players whose machines are played by hand.
class FullRoomTest : public OnlineStage {
protected:
    // The client is built with a reference to the Guest that holds it, so a Guest has to stay at
    // its address. The elements of a std::array do, while a growing vector would move them.
    struct Guest : RoomListener {
        RoomClient service{*this};
    };

    void SetUp() override {
        Settings::SetString("MP_DefUser", "Ada");
        Show(R"(<Prefab source="multiplayer/Manager"/>
                <Object name="Lobby"><Canvas/><Prefab source="multiplayer/RoomPanel" name="Room Panel" active="1"/></Object>)",
             "MM_Connect");
        The<Client>().ConnectToMaster(0);
        ASSERT_TRUE(Await([] { return The<Client>().service.IsConnected(); }));
        The<Client>().CreateRoom();
        ASSERT_TRUE(Await([] { return The<Client>().service.InRoom(); }));
        The<LobbyPlayerListing>().MaxPlayerDropdown->SetValue(3);
        // The fourth entry means eight players. The wait is for the room itself to report this, so
        // that there is a place for Ada and all five guests before anyone joins.
        ASSERT_TRUE(Await([] { return The<Client>().service.Room().access.maxPlayers == 8; }));
        for (size_t index = 0; index < guests.size(); ++index) {
            const std::string name = format("Guest{}", index);
            guests[index].service.Connect({.backend = server.Address(),
                                           .nickname = std::string(wire::kGuestMark) + name,
                                           .userId = wire::MakeUserId(name, "abcde")});
        }
        ASSERT_TRUE(
            Pump([&] { return std::ranges::all_of(guests, [](Guest& g) { return g.service.IsConnected(); }); }));
        // One by one, so that they stand in the room in this order.
        for (size_t index = 0; index < guests.size(); ++index) {
            guests[index].service.JoinRoom(The<Client>().service.Room().name);
            // Ada counts as well: with guest 0 in the room there are two players, with guest 4
            // there are six.
            ASSERT_TRUE(Pump([&] { return The<Client>().service.Room().players.size() == index + 2; }));
        }
        // A look travels as five colours and then the accessory's number as text. The second
        // colour is the torso, which slot 1 must later show.
        guests[0].service.SetProperty("avatar", wire::List{"#111111", "#E03C3C", "#222222", "#333333", "#444444", "2"});
        ASSERT_TRUE(Pump([&] {
            const auto first = The<Client>().service.FindPlayer(guests[0].service.LocalPlayer().actor);
            return first && first->properties.contains("avatar");
        }));
        Step(2);
    }

    // Guests belong to no scene, so no frame polls them. Each round polls them all before it looks
    // at the condition; with a bare Await their joins and leaves would not be handled.
    bool Pump(const std::function<bool()>& condition) {
        return Await([&] {
            for (Guest& guest : guests) guest.service.Poll();
            return condition();
        });
    }

    std::array<Guest, 5> guests;
};

TEST_F(FullRoomTest, ThreeSlotsCountTheRestAndADepartedHeadTeacherLeavesItToChance) {
    LobbyPlayerListing& panel = The<LobbyPlayerListing>();
    EXPECT_TRUE(panel.MorePlayerCount->object.IsActiveSelf());
    // Ada has no slot of her own: of six players, five are others, three of them fill the slots
    // and two are left for the counter.
    EXPECT_EQ(panel.MorePlayerCount->text, "(+2 Players)");
    for (const Ref<Object>& slot : {panel.Player_1, panel.Player_2, panel.Player_3}) EXPECT_TRUE(slot->IsActiveSelf());
    EXPECT_THAT(panel.Player_1->GetInChildren<Text>()->text, testing::HasSubstr("Guest0"));
    EXPECT_EQ(panel.Player_1->FindChild("Portrait/Torso")->Get<Image>()->color, *Color::FromHtml("#E03C3C"));
    EXPECT_TRUE(panel.Player_1->FindChild("Portrait/Glasses")->IsActiveSelf());
    EXPECT_EQ(panel.NotebooksCustomField->placeholder->text, "Default: 8 (2-100)");
    EXPECT_TRUE(panel.HostControls->IsActiveSelf());
    EXPECT_TRUE(panel.GoButton->IsActiveSelf());

    // "Random", "AI", Ada herself, then the guests.
    ASSERT_EQ(panel.CustomTovinDropdown->options.size(), 8u);
    // Entry 4 is Guest1, after two fixed entries, Ada and Guest0. The rule stores the player's
    // actor number and not the entry.
    panel.CustomTovinDropdown->SetValue(4);
    const int chosen = guests[1].service.LocalPlayer().actor;
    EXPECT_EQ(panel.Settings.PickedTovin, chosen);
    // With Guest0 gone, Guest1 moves up from entry 4 to entry 3. The pick has to follow the player
    // and not the place in the list.
    guests[0].service.LeaveRoom();
    ASSERT_TRUE(Pump([] { return The<Client>().service.Room().players.size() == 5; }));
    Step(2);
    EXPECT_EQ(panel.Settings.PickedTovin, chosen);
    EXPECT_THAT(panel.CustomTovinDropdown->SelectedText(), testing::EndsWith("Guest1"));
    // The chosen player leaves. His actor number no longer names anybody, so the pick goes back to
    // random, entry 0. The three guests left just fill the slots, and the counter hides.
    guests[1].service.LeaveRoom();
    ASSERT_TRUE(Pump([] { return The<Client>().service.Room().players.size() == 4; }));
    Step(2);
    EXPECT_EQ(panel.Settings.PickedTovin, GameSettings::kRandomTovin);
    EXPECT_EQ(panel.CustomTovinDropdown->Value(), 0);
    EXPECT_FALSE(panel.MorePlayerCount->object.IsActiveSelf());
}

/// The lobby's figure and its editor.
class AvatarTest : public Hands {
protected:
    void SetUp() override {
        Show(R"(<Prefab source="multiplayer/Avatar" name="Figure"/>
                <Object name="Editor"><Canvas/>
                  <PlayerAvatarSettings OtherButtons="Parts" ColorPicker="Picker" ColorPickerText="Picker/Hex"
                    ColorPickerGradient="#ff0000 | #0000ff" TitleText="Picker/Title" Avatar="/Figure" ModelRotation="Turn"/>
                  <Object name="Parts"><CanvasGroup/></Object>
                  <Object name="Turn"><Image color="white 0"/><Turntable model="/Figure"/></Object>
                  <Object name="Picker" active="0">
                    <Prefab source="ui/Label" name="Title" text="Colour of the {NAME}"/>
                    <Prefab source="ui/TextField" name="Hex"/>
                  </Object>
                </Object>)");
    }

    static PlayerAvatarApplier& figure() { return The<PlayerAvatarApplier>(); }
    static PlayerAvatarSettings& editor() { return The<PlayerAvatarSettings>(); }
};

TEST_F(AvatarTest, ColoursReadBackOpaqueInUpperCaseAndOddTextsChangeNothing) {
    // The alpha of the first colour is dropped, and the text that is no colour leaves the legs at
    // the #16CC2E they had.
    figure().Set("#ff000080", "#00ff00", "not a colour", "navy", "#abcdef");
    const auto colours = figure().Get();
    EXPECT_EQ(colours[0], "#FF0000");
    EXPECT_EQ(colours[1], "#00FF00");
    EXPECT_EQ(colours[2], "#16CC2E");
    EXPECT_EQ(colours[4], "#ABCDEF");
    EXPECT_EQ(figure().Arms.front()->color.a, 1);

    figure().SetAccessory(2);
    EXPECT_EQ(figure().GetFull().back(), "2");
    figure().SetAccessory(0);
    EXPECT_EQ(figure().GetAccessory(), 0);
    figure().Accessories.at(1)->SetActive(true);
    figure().Accessories.at(3)->SetActive(true);
    // Accessories count from 1, with 0 for none, so indices 1 and 3 are numbers 2 and 4. With both
    // showing, the later one is reported.
    EXPECT_EQ(figure().GetAccessory(), 4);
}

TEST_F(AvatarTest, WhatAPeerSendsIsReadAsFarAsItGoes) {
    struct Case {
        wire::Value sent;
        const char* torso;
        int accessory;
    };
    // Each entry is judged alone: in the third case the number in front does not stop the torso
    // behind it from being read. A missing torso keeps its colour, a bare text in place of a list
    // changes nothing, and the accessories x and 9 both end as 0.
    const Case cases[] = {
        {wire::List{"#111111", "#222222", "#333333", "#444444", "#555555", "3"}, "#222222", 3},
        {wire::List{"#111111"}, "#1479C8", 0},
        {wire::List{std::int32_t{4}, "#222222", 7.5f, "", "", "x"}, "#222222", 0},
        {wire::Value("#222222"), "#1479C8", 0},
        {wire::List{"", "", "", "", "", "9"}, "#1479C8", 0},
    };
    for (const Case& test : cases) {
        // Parts that a look does not name keep their colour, so the figure is reset each time;
        // otherwise the #222222 of the first case could pass for the third's.
        figure().Set("#1479C8", "#1479C8", "#16CC2E", "#FDECA6", "#604222");
        figure().SetAccessory(0);
        figure().Apply(PlayerAvatarApplier::Look::Read(test.sent));
        EXPECT_EQ(figure().Get()[1], test.torso);
        EXPECT_EQ(figure().GetAccessory(), test.accessory);
    }
}

TEST_F(AvatarTest, TheTurntableGlidesByTheArrowsAndFollowsADrag) {
    Turntable& turntable = The<Turntable>();
    turntable.Turn(-45);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(turntable.Yaw(), -45);
    EXPECT_NEAR(The("Figure").EulerAngles().y, 315, 0.01f);

    // A drag to the left turns the figure to its left, by mouse and by finger alike.
    const Vec2 middle = CenterOf("Turn");
    PointAt(middle);
    Hold(Key::Mouse0);
    PointAt(middle - Vec2(200, 0));
    Hold(Key::Mouse0, false);
    const float dragged = turntable.Yaw();
    // 200 to the left has to add more than 60 degrees, past 15. The finger then goes 200 to the
    // right from the same point and has to undo it within a degree.
    EXPECT_GT(dragged, -45 + 60);
    Finger(0, middle);
    Finger(0, middle + Vec2(200, 0));
    Finger(0, middle + Vec2(200, 0), false);
    EXPECT_NEAR(turntable.Yaw(), -45, 1);
}

TEST_F(AvatarTest, TheEditorColoursTheChosenPartAndSavesTheWholeFigure) {
    // Nothing chosen yet is the torso.
    editor().ActivateColorPicker();
    EXPECT_EQ(The("Picker").FindChild("Title")->GetInChildren<Text>()->text, "Colour of the ");
    EXPECT_EQ(The<TextField>().Value(), "#1479C8");
    editor().Done();

    editor().SetCurrent("Legs");
    editor().ActivateColorPicker();
    EXPECT_EQ(The<TextField>().Value(), "#16CC2E");
    // A number is a place on the gradient, with 1 at its blue end; the overload taking a text sets
    // that colour directly.
    editor().UpdateCustomAvatarColor(1.0f);
    EXPECT_EQ(figure().Get()[2], "#0000FF");
    EXPECT_EQ(The<TextField>().Value(), "#0000FF");
    editor().UpdateCustomAvatarColor(std::string("#123456"));
    editor().Done();
    EXPECT_EQ(editor().AvatarColors[2], "#123456");

    // Anything else is the torso.
    editor().SetCurrent("Elbows");
    editor().UpdateCustomAvatarColor(0.0f);
    EXPECT_EQ(figure().Get()[1], "#FF0000");
    editor().UpdateAccessory(1);
    editor().SaveColors();
    EXPECT_EQ(Settings::GetString("Avatar_Legs", ""), "#123456");
    EXPECT_EQ(Settings::GetString("Avatar_Torso", ""), "#FF0000");
    EXPECT_EQ(Settings::GetInt("Avatar_Cosmetic", 0), 1);
}

/// What the server says of multiplayer, and where the lobby's start-up leads.
struct ServerRule {
    const char* name;
    std::vector<std::string> options;
    const char* scene;
    std::function<bool()> shown;
    const char* logged = "";
};

// Bases are built in the order listed, and before members. LobbyStartTest names this one ahead of
// Stage, whose constructor takes the server's address; as a plain member the server would not
// exist yet.
struct WithServerOf {
    explicit WithServerOf(std::vector<std::string> options) : server(std::move(options)) {}
    TestServer server;
};

class LobbyStartTest : protected WithServerOf, public Stage, public testing::WithParamInterface<ServerRule> {
protected:
    LobbyStartTest() : WithServerOf(GetParam().options), Stage(server.Address()) {}
};

TEST_P(LobbyStartTest, TheServersRulesDecideWhatTheLobbyOffers) {
    Settings::SetString("MP_DefUser", "Ada");
    Settings::SetBool("SkipUpdatesAndGaps", true);
    // The named inputs come from the start-up scene, as in the game.
    Show(R"(<Object name="Account Manager"><AccountManager/></Object><Prefab source="input/Platforms"/>)");
    Load("MM_Connect");
    // Start-up can end in another scene, in the queue or with the loading object gone. The scene
    // is compared first, so Connection is looked up only while MM_Connect is active. A rule's own
    // condition would not do alone: Hidden can be true before the screen is filled.
    const auto settled = [] {
        return Scenes::ActiveName() != "MM_Connect" || Find<Connection>()->IsWaitingForDelay ||
               !FindObject("LoadingMultiplayer");
    };
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    // The queue's wait begins before the backend has said how long it is, which a loaded machine takes a while to hear.
    while (!(settled() && GetParam().shown()) && std::chrono::steady_clock::now() < deadline) {
        Step();
        std::this_thread::sleep_for(2ms);
    }
    Step();
    EXPECT_EQ(Scenes::ActiveName(), GetParam().scene);
    EXPECT_TRUE(GetParam().shown());
    if (*GetParam().logged) {
        EXPECT_THAT(TakeFailures(), testing::Contains(testing::HasSubstr(GetParam().logged)));
    } else {
        EXPECT_THAT(TakeFailures(), testing::IsEmpty());
    }
}

const auto Shown = [](const char* name) { return [name] { return static_cast<bool>(FindObject(name)); }; };
const auto Hidden = [](const char* name) { return [name] { return !FindObject(name); }; };

INSTANTIATE_TEST_SUITE_P(
    Rules, LobbyStartTest,
    testing::Values(
        ServerRule{"Open", {}, "MM_Connect", [] { return FindObject("Cooperative") && FindObject("CompetitiveText"); }},
        ServerRule{
            "Off", {"--multiplayer", "off", "--multiplayer-message", "Shut"}, "Starter", Shown("Starter"), "Shut"},
        ServerRule{"Accounts", {"--multiplayer", "accounts"}, "Logon", Shown("Logon")},
        ServerRule{"PrivateGuests", {"--multiplayer", "private-guests"}, "MM_Connect", Shown("Login Required")},
        ServerRule{"NoCooperative", {"--no-cooperative"}, "MM_Connect", Hidden("Cooperative")},
        ServerRule{"Queue",
                   {"--queue", "30"},
                   "MM_Connect",
                   [] { return Contains(Find<Connection>()->LoadingStatus, "Priority(Normal)"); }}),
    [](const testing::TestParamInfo<ServerRule>& info) { return std::string(info.param.name); });

TEST(LobbyConnectionTest, NicknamesAreWordsOfThreeToTwentyCharacters) {
    // The two long names mark the edge: a to t is 20 characters and passes, one more fails. An
    // underscore and a single space inside are allowed; two spaces in a row, a space at either end
    // and a hyphen are not.
    const std::pair<const char*, bool> names[] = {
        {"Ab", false},
        {"Abe", true},
        {"Big_Ben 2", true},
        {"Big  Ben", false},
        {" Ben", false},
        {"Ben ", false},
        {"Ben-Hur", false},
        {"abcdefghijklmnopqrst", true},
        {"abcdefghijklmnopqrstu", false},
        {"", false},
    };
    for (const auto& [name, valid] : names) EXPECT_EQ(Connection::IsValidNickname(name), valid) << name;
    // The word is found without regard to case and inside a longer one, and the whole of DARNED
    // turns into six stars. Spaces at the ends go, and each run of them shrinks to one.
    EXPECT_EQ(WordsFilter({"darn"}).Filter("  what   DARNED  luck "), "what ****** luck");
    EXPECT_EQ(WordsFilter({"darn"}).Filter("ass kicks"), "*** kicks");
    EXPECT_EQ(WordsFilter({"darn"}).Filter("\n\nAccess  to\tthe chat \n"), "\n\nAccess to\tthe chat");
}

TEST(LobbyConnectionTest, TheQueueAndTheStatisticsReadAsTheScreenShowsThem) {
    // 125.4 seconds are two minutes and five, with the fraction cut off; half a second reads 0:00
    // and is not rounded up.
    EXPECT_EQ(Connection::CountdownText(125.4), "Connecting in 2:05");
    EXPECT_EQ(Connection::CountdownText(0.5), "Connecting in 0:00");
    EXPECT_EQ(Connection::StatisticsText(1, 0),
              "== ==\n<color=#5DABFF>1 Player Online</color>\n<color=yellow>Running 0 Games</color>");

    const Connection::E01460 open = Connection::E01460::Map(R"({"available": true, "Delay": true})");
    EXPECT_TRUE(open.available);
    EXPECT_TRUE(open.Delay);
    // Keys that are absent keep their defaults: 1 here, and false for CooperativeAvailable.
    EXPECT_EQ(open.MultiplayerAvailability, 1);
    EXPECT_FALSE(open.CooperativeAvailable);
    const Connection::E01460 list = Connection::E01460::Map(R"(["available", true, "and a long tail of it"])");
    EXPECT_FALSE(list.available);
    // Valid JSON that is no object is refused, and the message quotes the first 30 characters of
    // the reply.
    EXPECT_EQ(list.message, R"(Non-type JSON response received: ["available", true, "and a lon)");
    const Connection::E01460 broken = Connection::E01460::Map("<html>busy</html>");
    EXPECT_FALSE(broken.available);
    EXPECT_FALSE(broken.message.empty());
    EXPECT_FALSE(Connection::E01460::Map(R"({"available": "yes"})").available);
}

}  // namespace
}  // namespace zt
