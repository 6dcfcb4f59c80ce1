/*
 * Joins three clients to one room on a test server and checks what the other two hear when the
 * local one sends. The local sends go through ClientSend or the Client's own methods, and each
 * peer notes calls and events in order of arrival. Polling the peers delivers their messages, so
 * every check waits in Pump first. What must not be sent is shown by its absence from the full
 * list.
 */
#include "engine/base/Strings.h"
#include "game/multiplayer/Client.h"
#include "game/multiplayer/ClientSend.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "support/OnlineStage.h"
#include "wire/Names.h"

namespace zt {
namespace {

using testing::ElementsAre;
using testing::Pair;
using wire::Float3;
using wire::List;

/// Another player's machine: it notes each call by name and each event by code.
struct Peer : RoomListener {
    void OnCall(const std::string& name, const wire::Value& arguments, const RoomPlayer& /*sender*/) override {
        heard.emplace_back(name, arguments);
    }
    void OnEvent(int code, const wire::Value& payload, const RoomPlayer& /*sender*/) override {
        heard.emplace_back(std::to_string(code), payload);
    }

    // Reports to this very object, so a Peer must stay where it was made.
    RoomClient service{*this};
    std::vector<std::pair<std::string, wire::Value>> heard;
};

/// The local player Ada is actor 1, a fellow pupil actor 2, and the head teacher actor 3.
class ClientSendTest : public OnlineStage {
protected:
    void SetUp() override {
        Show(R"(<Object name="Multiplayer"><Client/><MultiplayerManager/></Object>)", "School");
        Client& client = The<Client>();
        // Actor numbers follow the order of entry, and each entry waits until it is complete, so
        // this order must be kept.
        Enter(client.service, "Ada");
        Enter(pupil.service, "Ben");
        Enter(teacher.service, "Cyd");
        ASSERT_TRUE(Pump([&] { return client.service.Room().players.size() == 3; }));
        // No game is started here, so the roles and the list of pupils still free are set by hand.
        client.CurrentActor_Tovin = 3;
        client.CapturedPeople = {{1, false}, {2, false}, {3, false}};
    }

    void Enter(RoomClient& service, const std::string& name) {
        service.Connect({.backend = server.Address(), .nickname = name, .userId = wire::MakeUserId(name, "abcde")});
        ASSERT_TRUE(Pump([&] { return service.IsConnected(); }));
        // The first to come finds no room and creates one; the next two join it.
        service.JoinRandomOrCreateRoom("Test", {});
        ASSERT_TRUE(Pump([&] { return service.InRoom(); }));
    }

    bool Pump(const std::function<bool()>& condition) {
        return Await([&] {
            pupil.service.Poll();
            teacher.service.Poll();
            return condition();
        });
    }

    static constexpr const char* kUserId = "n_l:Ada:abcde";
    Peer pupil;
    Peer teacher;
};

TEST_F(ClientSendTest, AlarmsAreKeptFromTheHeadTeacherAndOwnPickupsFromEveryone) {
    // With pickups of his own for each player, a drop concerns nobody else and is not sent.
    MultiplayerManager::instance->CurrentSettings.AllowPerPlayerPickups = true;
    ClientSend::DropItem(4, {1, 2, 3});
    ClientSend::SetAlarm({1, 2, 3});
    // Sent last, as it goes to both: once it has arrived, the drop and the alarm would have shown
    // up too.
    ClientSend::SODA({1.5f, 2, 3}, {0, 90, 0});
    ASSERT_TRUE(Pump([&] { return pupil.heard.size() >= 2 && !teacher.heard.empty(); }));

    const auto soda = Pair("QEN_Action", wire::Value(List{"soda:1.5,2,3:0,90,0", kUserId, "Ada"}));
    EXPECT_THAT(pupil.heard, ElementsAre(Pair("8", wire::Value(Float3{1, 2, 3})), soda));
    EXPECT_THAT(teacher.heard, ElementsAre(soda));
}

TEST_F(ClientSendTest, PosesDependOnTheRoomAndOnWhoDrivesTheCharacters) {
    // Not the main player yet, so this pose of a character stays unsent and the list below begins
    // with the player's own.
    ClientSend::NPCMovement("Zuriz", kZero, kZero);
    ClientSend::PlayerMovement(kZero, kZero);
    MultiplayerManager::instance->isMainPlayer = true;
    MultiplayerManager::instance->HasMoreThan2Players = true;
    ClientSend::NPCMovement("Tovin", kZero, kZero);
    // In the bigger game the pose goes out as event 3 with name and ID, where event 1 above had
    // only place and turn.
    ClientSend::PlayerMovement(kZero, kZero);
    ASSERT_TRUE(Pump([&] { return pupil.heard.size() >= 3; }));

    const Float3 zero{};
    EXPECT_THAT(pupil.heard,
                ElementsAre(Pair("1", wire::Value(List{zero, zero})), Pair("2", wire::Value(List{"Tovin", zero, zero})),
                            Pair("3", wire::Value(List{"Ada", kUserId, zero, zero}))));
}

TEST_F(ClientSendTest, ACaptureIsToldOnceAndEndsTheGameOnlyForTheLastPupil) {
    MultiplayerManager::instance->HasMoreThan2Players = true;
    Client& client = The<Client>();
    client.GameOver();
    // Already caught, so the escape is not told.
    client.Escape();
    // Lets the local player be caught a second time. With actor 2 captured and 3 the head teacher,
    // nobody is left, so the capture is told as the end.
    client.GoingToSpectate = false;
    client.CapturedPeople[2] = true;
    client.GameOver();
    ASSERT_TRUE(Pump([&] { return teacher.heard.size() >= 2; }));
    EXPECT_THAT(teacher.heard, ElementsAre(Pair("QEN_Action", wire::Value(List{"captured:1", kUserId})),
                                           Pair("QEN_Action", wire::Value(List{"captured.end", kUserId}))));
}

TEST_F(ClientSendTest, AnyOtherSceneEndsTheSession) {
    Show("", "Starter");
    EXPECT_FALSE(MultiplayerManager::isActive);
    ClientSend::SendActionToOtherPlayer("apple");
    // The pupil becomes master only when actor 1 has left the room, so this wait proves the
    // departure and gives a stray action time to arrive.
    EXPECT_TRUE(Pump([&] { return pupil.service.IsMaster(); }));
    EXPECT_THAT(pupil.heard, testing::IsEmpty());
}

}  // namespace
}  // namespace zt
