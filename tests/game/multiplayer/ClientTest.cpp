/*
 * Runs the local client against a test server with two hand-driven peers, from connecting through
 * the ready phase and the start to the ways a game ends. Either the client hosts and the peers
 * answer it, or Ben hosts and sends the starting calls himself. Everything travels through the
 * server, so each step waits in Pump for its effect before the next one relies on it. A disconnect
 * is seen through the text it would show.
 */
#include "engine/base/Strings.h"
#include "game/core/Settings.h"
#include "game/multiplayer/Client.h"
#include "game/multiplayer/InProgressEvent.h"
#include "game/multiplayer/LobbyPlayerListing.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "support/OnlineStage.h"
#include "wire/Names.h"

namespace zt {
namespace {

using GameSettings = MultiplayerManager::GameSettings;
using wire::List;

/// Another player's machine, which answers the ready phase as the game would.
struct Peer : RoomListener {
    void OnCall(const std::string& name, const wire::Value& arguments, const RoomPlayer& /*sender*/) override {
        heard.emplace_back(name, arguments);
        // The host waits for this answer before it gives out the roles, so a start by the local
        // client depends on it.
        if (name == "ReadyEnabled") service.Call("OtherPlayerReady", Receivers::Master);
    }

    // Gives the first call of that name, or null. The pointer leads into the list and holds only
    // until another call is noted.
    const wire::Value* Heard(std::string_view name) const {
        const auto found = std::ranges::find(heard, name, &std::pair<std::string, wire::Value>::first);
        return found == heard.end() ? nullptr : &found->second;
    }

    RoomClient service{*this};
    std::vector<std::pair<std::string, wire::Value>> heard;
};

/// The local player Ada meets Ben, whose machine is played by hand.
class ClientTest : public OnlineStage {
protected:
    void SetUp() override {
        // Set before the scene is shown and the client connects, so that the name is there to be
        // used.
        Settings::SetString("MP_DefUser", "Ada");
        Show(R"(<Object name="Multiplayer"><Client/><MultiplayerManager/></Object>
                <Object name="Panel"><LobbyPlayerListing/></Object>)",
             "MM_Connect");
        client().ConnectToMaster(0);
        // The peers are paired by address, since each is bound to its own listener and must not be
        // copied.
        for (auto [peer, name] : {std::pair{&ben, "Ben"}, std::pair{&cyd, "Cyd"}}) {
            peer->service.Connect(
                {.backend = server.Address(), .nickname = name, .userId = wire::MakeUserId(name, "abcde")});
        }
        ASSERT_TRUE(Pump(
            [&] { return client().service.IsConnected() && ben.service.IsConnected() && cyd.service.IsConnected(); }));
    }

    static Client& client() { return The<Client>(); }

    /// Ada's private room, with Ben in it.
    void MeetInPrivate() {
        client().CreateRoom();
        ASSERT_TRUE(Pump([&] { return client().service.InRoom(); }));
        // The room's name is made up by the client, so it can be read only once the client is
        // inside.
        ben.service.JoinRoom(client().service.Room().name);
        ASSERT_TRUE(Pump([&] { return client().service.Room().players.size() == 2 && ben.service.InRoom(); }));
    }

    bool Pump(const std::function<bool()>& condition) {
        return Await([&] {
            // The peers belong to no scene, so they hear nothing unless they are polled here.
            ben.service.Poll();
            cyd.service.Poll();
            return condition();
        });
    }

    /// Ben is the master, and his calls are made by hand.
    void JoinBensRoom() {
        // Created by Ben and joined by name, as the room is not visible. The one who creates it is
        // the master, so the client is an ordinary guest here.
        ben.service.CreateRoom("777", {.access = {.maxPlayers = 4, .open = true, .visible = false}});
        ASSERT_TRUE(Pump([&] { return ben.service.InRoom(); }));
        client().JoinRoom("777");
        ASSERT_TRUE(Pump([&] { return client().service.Room().players.size() == 2; }));
    }

    /// Ben starts the game with `tovin` playing the head teacher and the client as the main player; what a disconnect
    /// would show goes to `shown`.
    void StartWithHeadTeacher(int tovin) {
        // Catches the message in place of what the game would do with it. It is set before the
        // start, so that no early disconnect is missed.
        Client::DisconnectAction = [this](const std::exception& exception, DisconnectCause) {
            shown = exception.what();
        };
        ben.service.Call("StartGame", Receivers::AllViaServer);
        // The arguments are the head teacher's actor, the main player's actor and the rules. The
        // client counts as started only after both calls.
        ben.service.Call("GetIsTovin", Receivers::All, {tovin, client().LocalActor(), ""});
        ASSERT_TRUE(Pump([&] { return client().Started; }));
    }

    Peer ben;
    Peer cyd;
    std::string shown;
};

TEST_F(ClientTest, TheHostStartsAPrivateRoomWithTheRulesAndHeadTeacherOfThePanel) {
    MeetInPrivate();
    EXPECT_THAT(client().service.Room().name, testing::MatchesRegex("[1-9][0-9]{0,5}"));
    EXPECT_FALSE(client().service.Room().access.visible);
    // A reference, so the changes reach the panel from which the start takes its rules.
    GameSettings& rules = The<LobbyPlayerListing>().Settings;
    rules.PickedTovin = ben.service.LocalPlayer().actor;
    rules.Notebooks = 5;
    rules.JoinInProgress = 2;
    client().StartPreGame();
    // The last step of the start: the client calls for readiness, Ben answers, and then the roles
    // go out.
    ASSERT_TRUE(Pump([&] { return ben.Heard("GetIsTovin") != nullptr; }));

    const wire::Value& roles = *ben.Heard("GetIsTovin");
    EXPECT_EQ(roles.At(0).As<std::int32_t>(), ben.service.LocalPlayer().actor);
    EXPECT_EQ(roles.At(1).As<std::int32_t>(), client().LocalActor());
    // The rules travel as JSON text and must come back with the 5 notebooks chosen above.
    EXPECT_EQ(GameSettings::FromJson(roles.At(2).As<std::string>())->Notebooks, 5);
    EXPECT_TRUE(client().Started);
    const MultiplayerManager& manager = *MultiplayerManager::instance;
    EXPECT_TRUE(manager.isMainPlayer);
    EXPECT_FALSE(manager.isTovin);
    EXPECT_EQ(manager.CurrentSettings.Notebooks, 5);
    EXPECT_EQ(manager.PlayerList.at(1).username, std::string(wire::kGuestMark) + "Ben");
    // Two players and a head teacher of flesh and blood leave no seat for a newcomer.
    EXPECT_FALSE(client().service.Room().access.open);
}

TEST_F(ClientTest, AHeadTeacherWhoLeftBeforeTheStartIsDrawnAgain) {
    MeetInPrivate();
    cyd.service.JoinRoom(client().service.Room().name);
    ASSERT_TRUE(Pump([&] { return client().service.Room().players.size() == 3; }));
    const int gone = ben.service.LocalPlayer().actor;
    // The choice still names Ben when he leaves, so the start meets an actor who is no longer in
    // the room.
    The<LobbyPlayerListing>().Settings.PickedTovin = gone;
    ben.service.LeaveRoom();
    ASSERT_TRUE(Pump([&] { return client().service.Room().players.size() == 2; }));
    client().StartPreGame();
    ASSERT_TRUE(Pump([&] { return cyd.Heard("GetIsTovin") != nullptr; }));

    const int tovin = cyd.Heard("GetIsTovin")->At(0).As<std::int32_t>();
    // The draw may fall on either player left, so both are accepted; only the actor who went is
    // ruled out.
    EXPECT_THAT(tovin, testing::AnyOf(client().LocalActor(), cyd.service.LocalPlayer().actor));
}

TEST_F(ClientTest, TheMainPlayerLeavingHandsTheSchoolOnInABiggerGame) {
    JoinBensRoom();
    cyd.service.JoinRoom("777");
    ASSERT_TRUE(Pump([&] { return client().service.Room().players.size() == 3; }));
    GameSettings rules;
    rules.PickedTovin = GameSettings::kComputerTovin;
    ben.service.Call("StartGame", Receivers::AllViaServer);
    // Actor -1 stands for no player, in keeping with the computer head teacher of the rules, and
    // Ben himself is the main player.
    ben.service.Call("GetIsTovin", Receivers::All, {-1, ben.service.LocalPlayer().actor, rules.ToJson()});
    // Three players at the start make it a bigger game, and that is why it goes on when two are
    // left.
    ASSERT_TRUE(Pump([&] { return client().Started && MultiplayerManager::instance->HasMoreThan2Players; }));
    EXPECT_FALSE(MultiplayerManager::instance->isMainPlayer);

    ben.service.LeaveRoom();
    ASSERT_TRUE(Pump([&] { return MultiplayerManager::instance->isMainPlayer; }));
    // Being the main player and holding this actor number must change together, or the client
    // would disagree with itself on who drives the school.
    EXPECT_EQ(client().CurrentActor_HasPingPriority, client().LocalActor());
    EXPECT_TRUE(client().Started);
}

TEST_F(ClientTest, TheThirdTabOutDisconnectsWhateverTheResumesBetween) {
    Client::DisconnectAction = [&](const std::exception& exception, DisconnectCause) { shown = exception.what(); };
    MeetInPrivate();
    // Two full rounds of leaving and coming back. Only the leaving counts, which gives 2, and the
    // resumes do not set it back.
    for (const bool paused : {true, false, true, false}) client().OnApplicationPause(paused);
    EXPECT_TRUE(client().service.IsConnected());
    EXPECT_EQ(client().TabbedOutTimes, 2);
    // The third time out, with no resume needed for the disconnect.
    client().OnApplicationPause(true);
    ASSERT_TRUE(Pump([&] { return !shown.empty(); }));
    EXPECT_EQ(shown, "You tabbed out the game too many times, so we disconnected you.");
}

TEST_F(ClientTest, OnlyTheMasterStartsTheGame) {
    JoinBensRoom();
    // Called by a guest, both must be without effect, although they go to all.
    for (const char* call : {"ReadyEnabled", "StartGame"}) client().QEN_Init(call, Receivers::All, {});
    // There is nothing to wait for when nothing should happen, so a few steps give a wrong start
    // its chance.
    Step(10);
    EXPECT_FALSE(client().GoingToReady);
    EXPECT_FALSE(client().Started);

    // The same guest is then started by the master's snapshot, which carries the roles and the
    // rules that the two calls would have brought.
    InProgressEvent snapshot;
    snapshot.CurrentActor_Tovin = ben.service.LocalPlayer().actor;
    snapshot.CurrentActor_HasPingPriority = client().LocalActor();
    snapshot.Settings = GameSettings{}.ToJson();
    ben.service.Raise(30, snapshot.ToJson(), Reliability::Reliable, Receivers::Others);
    ASSERT_TRUE(Pump([&] { return client().Started; }));
    EXPECT_TRUE(MultiplayerManager::instance->isMainPlayer);
    // The snapshot is kept by the manager, so its roles can still be read after the start.
    EXPECT_EQ(MultiplayerManager::instance->inProgressEvent->CurrentActor_Tovin, ben.service.LocalPlayer().actor);
}

TEST_F(ClientTest, AnyoneButAnAdministratorWhoTriesToRemoveAPlayerIsOnlyWarnedOf) {
    JoinBensRoom();
    ben.service.Raise(99, "bye", Reliability::Reliable, Receivers::Others);
    // Sent after the removal, so once it has taken effect the removal has had its turn, and the
    // client must still be in the room.
    ben.service.Call("ReadyEnabled", Receivers::All);
    ASSERT_TRUE(Pump([&] { return client().GoingToReady; }));
    EXPECT_TRUE(client().service.InRoom());
}

TEST_F(ClientTest, TheOtherPlayerLeavingEndsATwoPlayerGameWithItsMessage) {
    JoinBensRoom();
    // Ben is the head teacher and the only other player, yet the message is the one for a game of
    // two and does not name him.
    StartWithHeadTeacher(ben.service.LocalPlayer().actor);
    EXPECT_TRUE(MultiplayerManager::instance->isMainPlayer);
    ben.service.LeaveRoom();
    ASSERT_TRUE(Pump([&] { return !shown.empty(); }));
    EXPECT_EQ(shown, "The other player has disconnected from the game.");
    EXPECT_FALSE(MultiplayerManager::isActive);
}

/// Once the last student is caught, both machines leave by their own game over, whichever goes first: the other's
/// going is then no fault to report.
TEST_F(ClientTest, AfterTheLastCaptureTheOtherPlayerLeavingEndsNothing) {
    JoinBensRoom();
    StartWithHeadTeacher(client().LocalActor());
    ben.service.Call("QEN_Action", Receivers::AllViaServer, {"captured.end", ben.service.LocalPlayer().userId});
    // The end must be known before Ben goes; otherwise his leaving would count as a disconnect, as
    // in the test above.
    ASSERT_TRUE(Pump([&] { return client().GameEnded; }));
    ben.service.LeaveRoom();
    ASSERT_TRUE(Pump([&] { return client().PlayerCount() == 1; }));
    // The departure is known by now, and this second gives a wrong end of the session time to
    // show.
    StepSeconds(1);
    EXPECT_TRUE(MultiplayerManager::isActive);
    EXPECT_TRUE(client().service.InRoom());
    EXPECT_TRUE(client().Started);
}

/// Whoever plays the head teacher, his going ends the game for everyone: nobody else can play him on.
TEST_F(ClientTest, TheHeadTeachersPlayerLeavingEndsTheGameForEveryone) {
    JoinBensRoom();
    cyd.service.JoinRoom("777");
    ASSERT_TRUE(Pump([&] { return client().service.Room().players.size() == 3; }));
    // Ben stays in the room, so the game could go on by its number of players; it ends because of
    // the role of the one who left.
    StartWithHeadTeacher(cyd.service.LocalPlayer().actor);
    ASSERT_TRUE(MultiplayerManager::instance->HasMoreThan2Players);
    cyd.service.LeaveRoom();
    ASSERT_TRUE(Pump([&] { return !shown.empty(); }));
    // The pattern leaves room before the name, since guests are listed with a mark in front of it.
    EXPECT_THAT(shown, testing::MatchesRegex("Tovin \\(.*Cyd\\) has disconnected from the game\\."));
}

}  // namespace
}  // namespace zt
