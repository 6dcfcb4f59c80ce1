#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/base/Strings.h"
#include "engine/net/RoomClient.h"
#include "peers/HostilePeer.h"
#include "server/rooms/Admission.h"
#include "support/TestServer.h"
#include "wire/Names.h"

namespace zt {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// The address sanitizer holds freed memory back on purpose, so the server's memory is measured only without it.
#if __has_feature(address_sanitizer)
constexpr bool kMemoryIsMeasured = false;
#else
constexpr bool kMemoryIsMeasured = true;
#endif
using testing::IsEmpty;

/// A client that writes down what it is told.
struct Member : RoomListener {
    explicit Member(std::shared_ptr<RoomClient::GuestKeys> keys = std::make_shared<RoomClient::GuestKeys>())
        : client(*this, std::move(keys)) {}

    void OnAuthenticationRefused(const std::string& message) override {
        news.emplace_back("not admitted");
        reason = message;
    }
    void OnDisconnected(DisconnectCause newCause) override { cause = newCause; }
    void OnRefused(const wire::Refusal& newRefusal) override {
        refusal = newRefusal.code;
        refusalText = newRefusal.message;
    }
    void OnPlayerLeft(const RoomPlayer& player, bool seatKept) override {
        news.push_back(format("{} {}", player.actor, seatKept ? "dropped" : "left"));
    }
    void OnMasterSwitched(const RoomPlayer& master) override { news.push_back(format("{} is master", master.actor)); }
    void OnCall(const std::string& name, const wire::Value& /*arguments*/, const RoomPlayer& sender) override {
        news.push_back(format("{} from {}", name, sender.actor));
    }
    void OnEvent(int code, const wire::Value& payload, const RoomPlayer& /*sender*/) override {
        events[code].push_back(payload.As<int>());
    }
    void OnFollowScene(const std::string& scene) override {
        news.push_back("follow " + scene);
        client.SetQueuePaused(true);
    }

    RoomClient client;
    std::vector<std::string> news;
    std::map<int, std::vector<int>> events;
    std::optional<wire::RefusalCode> refusal;
    std::string refusalText;
    std::string reason;  ///< Of a refused admission.
    std::optional<DisconnectCause> cause;
    bool frozen = false;
    /// How often it reads: a longer wait stands for a link that carries less.
    std::chrono::milliseconds readEvery{0};
    std::chrono::steady_clock::time_point nextRead;
};

class RoomTest : public testing::Test {
protected:
    void Await(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("Waited in vain.");
            const auto now = std::chrono::steady_clock::now();
            for (Member& member : members) {
                if (member.frozen || now < member.nextRead) continue;
                member.client.Poll();
                member.nextRead = now + member.readEvery;
            }
            std::this_thread::sleep_for(1ms);
        }
    }

    Member& Connect(const std::string& name, RoomClient::Login login = {},
                    std::shared_ptr<RoomClient::GuestKeys> keys = std::make_shared<RoomClient::GuestKeys>()) {
        if (login.backend.empty()) login.backend = server.Address();
        login.nickname = login.session.empty() ? std::string(wire::kGuestMark) + name : name;
        if (login.userId.empty()) login.userId = wire::MakeUserId(name, "abcde");
        Member& member = members.emplace_back(std::move(keys));
        member.client.Connect(login);
        Await([&] { return member.client.IsConnected() || member.cause; });
        return member;
    }

    /// Keeps every member reading meanwhile.
    void Pause(std::chrono::milliseconds length) {
        const auto end = std::chrono::steady_clock::now() + length;
        Await([&] { return std::chrono::steady_clock::now() > end; });
    }

    Member& Settle(Member& member) {
        Await([&] { return member.client.State() != RoomClientState::Joining; });
        return member;
    }

    Member& Join(Member& member) {
        member.client.JoinRoom("1234");
        return Settle(member);
    }

    /// Ada, Ben and Cyd are actors 1 to 3 of a room for three.
    auto Trio() {
        Member& ada = Connect("Ada");
        ada.client.CreateRoom("1234", {.access = {.maxPlayers = 3}, .playerTimeToLiveMs = 2000});
        Settle(ada);
        Member& ben = Join(Connect("Ben"));
        Member& cyd = Join(Connect("Cyd"));
        Await([&] { return ada.client.Room().players.size() == 3 && ben.client.Room().players.size() == 3; });
        return std::tie(ada, ben, cyd);
    }

    /// Sends the packets as a hand-made client called Eve, and returns why the service ended the connection.
    DisconnectCause SendRaw(const std::vector<wire::Bytes>& packets, bool greet = true) {
        const auto answer =
            nlohmann::json::parse(Complete(WebRequest::Get(server.Address() + "roomTicket?u=Eve")).Text());
        wire::Transport transport;
        transport.Connect("127.0.0.1", answer["port"]);
        std::optional<DisconnectCause> cause;
        const auto handle = [&](const wire::Transport::Event& event) {
            if (event.kind == wire::Transport::Event::Kind::Closed) cause = event.cause;
            if (event.kind != wire::Transport::Event::Kind::Connected) return;
            if (greet)
                transport.Send(0, Packet(wire::Hello{answer["ticket"], "n_l:Eve:abcde", "us"}), Reliability::Reliable);
            for (const wire::Bytes& packet : packets) transport.Send(0, packet, Reliability::Reliable);
        };
        Await([&] {
            transport.Poll(0, handle);
            return cause.has_value();
        });
        return *cause;
    }

    static wire::Bytes Packet(const wire::ClientMessage& message) { return wire::Encode(message); }

    TestServer server;
    std::deque<Member> members;
};

TEST_F(RoomTest, EveryoneSeesCallsViaTheServerInOneOrder) {
    Trio();
    constexpr int kRounds = 100;
    for (int round = 0; round < kRounds; ++round) {
        for (Member& member : members) {
            member.client.Call(std::to_string(round), Receivers::AllViaServer);
            member.client.Flush();
        }
    }
    for (Member& member : members) {
        Await([&] { return std::ssize(member.news) == 3L * kRounds; });
        EXPECT_EQ(member.news, members.front().news);
    }
    std::map<char, int> next;
    for (const std::string& call : members.front().news) EXPECT_EQ(std::stoi(call), next[call.back()]++);
}

TEST_F(RoomTest, EachReceiverGroupIsReachedAndNobodyElse) {
    Trio();
    RoomClient& ben = members[1].client;
    ben.Call("all", Receivers::All);
    EXPECT_THAT(members[1].news, ElementsAre("all from 2")) << "its own copy runs at once";
    ben.Call("others", Receivers::Others);
    ben.Call("master", Receivers::Master);
    ben.Raise(8, 1, Reliability::Reliable, Receivers::Actors, {3});
    ben.Call("StartGame", Receivers::Others);
    ben.Call("end", Receivers::AllViaServer);
    for (Member& member : members) Await([&] { return !member.news.empty() && member.news.back() == "end from 2"; });

    EXPECT_THAT(members[0].news, ElementsAre("all from 2", "others from 2", "master from 2", "end from 2"));
    EXPECT_THAT(members[1].news, ElementsAre("all from 2", "end from 2"));
    EXPECT_THAT(members[2].news, ElementsAre("all from 2", "others from 2", "end from 2"));
    EXPECT_THAT(members[0].events, IsEmpty());
    EXPECT_THAT(members[2].events[8], ElementsAre(1));
    EXPECT_EQ(members[1].refusal, wire::RefusalCode::NotMaster);
}

TEST_F(RoomTest, UnreliableEventsArriveInOrder) {
    auto [ada, ben, cyd] = Trio();
    int pose = 0;
    Await([&, &ada = ada, &ben = ben, &cyd = cyd] {
        ada.client.Raise(1, ++pose, Reliability::Unreliable, Receivers::Others);
        return ben.events[1].size() >= 50 && cyd.events[1].size() >= 50;
    });
    EXPECT_TRUE(std::ranges::is_sorted(ben.events[1]));
    EXPECT_THAT(ada.events, IsEmpty());
}

TEST_F(RoomTest, AFullRoomRefusesUntilItsMasterLeaves) {
    Trio();
    Member& dot = Join(Connect("Dot"));
    EXPECT_EQ(dot.refusal, wire::RefusalCode::RoomFull);

    members[0].client.LeaveRoom();
    Await([&] { return members[1].client.IsMaster() && members[2].news.size() == 2; });
    EXPECT_THAT(members[2].news, ElementsAre("2 is master", "1 left"));
    EXPECT_EQ(Join(dot).client.LocalPlayer().actor, 4);

    EXPECT_FALSE(dot.client.SetAccess({.open = false}));
    EXPECT_TRUE(members[1].client.SetAccess({.open = false}));
    Await([&] { return !dot.client.Room().access.open && members[0].client.State() == RoomClientState::InLobby; });
    EXPECT_EQ(Join(members[0]).refusal, wire::RefusalCode::RoomClosed);
    EXPECT_EQ(members[0].refusalText, "This room is closed.");

    // Once its game has started, the room says so.
    EXPECT_TRUE(members[1].client.PublishScene("School"));
    Await([&] { return dot.client.Room().scene == "School"; });
    EXPECT_EQ(Join(members[0]).refusal, wire::RefusalCode::RoomClosed);
    EXPECT_EQ(members[0].refusalText,
              "Unable to join this in-progress game. Check with the host to see if you're allowed.");
}

TEST_F(RoomTest, TheSeatOfADroppedPlayerIsKeptForItsTimeToLive) {
    Trio();
    Member& dot = Connect("Dot");
    members[2].client.SetKeepAlive(0.5f);
    members[2].client.Flush();
    members[2].frozen = true;
    Await([&] { return !members[0].news.empty(); });
    EXPECT_EQ(Join(dot).refusal, wire::RefusalCode::RoomFull);
    Await([&] { return members[0].news.size() == 2; });
    EXPECT_THAT(members[0].news, ElementsAre("3 dropped", "3 left"));
    EXPECT_TRUE(Join(dot).client.InRoom());
}

TEST_F(RoomTest, ALastWordSentBeforeLeavingArrivesBeforeTheGoing) {
    Trio();
    members[1].client.Call("goodbye", Receivers::AllViaServer);
    members[1].client.Disconnect();
    for (Member& member : {std::ref(members[0]), std::ref(members[2])}) {
        Await([&] { return member.news.size() == 2; });
        EXPECT_THAT(member.news, ElementsAre("goodbye from 2", "2 left"));
    }
}

TEST_F(RoomTest, MessagesWaitWhileTheMastersSceneLoads) {
    Trio();
    members[1].client.SetScenesInStep(true);
    members[0].client.PublishScene("School");
    members[0].client.Call("later", Receivers::Others);
    Await([&] { return !members[1].news.empty() && !members[2].news.empty(); });
    EXPECT_THAT(members[1].news, ElementsAre("follow School"));
    members[1].client.SetQueuePaused(false);
    members[2].client.SetScenesInStep(true);
    Await([&] { return members[1].news.size() == 2 && members[2].news.size() == 2; });
    EXPECT_THAT(members[2].news, ElementsAre("later from 1", "follow School"));
}

TEST_F(RoomTest, RandomJoinsFillRoomsOfOneLobbyAndRegion) {
    const auto play = [&](Member& member, const char* lobby) {
        member.client.SetProperty("device", "Linux");
        member.client.JoinRandomOrCreateRoom(lobby, {.access = {.maxPlayers = 2}});
        return Settle(member).client.Room().name;
    };
    const std::string first = play(Connect("Ada"), "Cooperative");
    EXPECT_NE(play(Connect("Ben"), "Competitive"), first);
    EXPECT_NE(play(Connect("Cyd", {.region = "eu"}), "Cooperative"), first);
    EXPECT_EQ(play(Connect("Dot"), "Cooperative"), first);
    EXPECT_EQ(members.back().client.OtherPlayers().at(0).properties.at("device"), wire::Value("Linux"));
    EXPECT_NE(play(Connect("Eli"), "Cooperative"), first);

    Member& watcher = Connect("Fay");
    Await([&] { return watcher.client.Statistics().players > 0; });
    EXPECT_EQ(watcher.client.Statistics(), (wire::Statistics{5, 3, {{"Cooperative", 3}, {"Competitive", 1}}}));
    EXPECT_EQ(Connect("Gus", {.region = "moon"}).cause, DisconnectCause::InvalidRegion);
}

TEST_F(RoomTest, NobodyTakesAnothersNameOrUserId) {
    EXPECT_TRUE(Connect("Mira", {.session = server.NewSession("Mira")}).client.IsConnected());
    EXPECT_THAT(Connect("mira").news, ElementsAre("not admitted"));
    EXPECT_THAT(Connect("Mira", {.session = "forged"}).news, ElementsAre("not admitted"));
    EXPECT_EQ(Connect("Eve", {.userId = "n_l:Mira:zzzzz"}).cause, DisconnectCause::CustomAuthenticationFailed);

    Member& eve = Connect("Eve");
    EXPECT_EQ(Connect("Eve").cause, DisconnectCause::CustomAuthenticationFailed);
    eve.client.SetNickname("Mira");
    Await([&] { return eve.refusal == wire::RefusalCode::NameTaken; });
}

TEST_F(RoomTest, AnOffenderIsDisconnectedAndTheRoomGoesOn) {
    Trio();
    const wire::Bytes large = Packet(wire::Relay{.content = {.payload = std::string(30'000, 'x')}});
    EXPECT_EQ(SendRaw({{0xff, 1, 2}}), DisconnectCause::ServerLogic);
    EXPECT_EQ(SendRaw({Packet(wire::JoinRoom{"1234"})}, false), DisconnectCause::OperationNotAllowed);
    EXPECT_EQ(SendRaw({Packet(wire::Hello{"guess", "n_l:Eve:abcde", "us"})}, false),
              DisconnectCause::AuthenticationTicketExpired);
    EXPECT_EQ(SendRaw(std::vector(300, large)), DisconnectCause::OperationLimit);

    members[0].client.Call("still here", Receivers::Others);
    Await([&] { return !members[2].news.empty(); });
    server.Stop(SIGTERM);
    Await([&] { return members[2].cause == DisconnectCause::ServerLogic; });
}

TEST_F(RoomTest, AGuestsNameAndKeptSeatAreHisAlone) {
    Trio();
    members[2].client.SetKeepAlive(0.5f);
    members[2].client.Flush();
    members[2].frozen = true;
    Await([&] { return !members[0].news.empty(); });
    ASSERT_THAT(members[0].news, ElementsAre("3 dropped"));
    EXPECT_THAT(Connect("Cyd").news, ElementsAre("not admitted")) << "his name is kept with his seat";
    EXPECT_THAT(Connect("cyd").news, ElementsAre("not admitted"));
    Await([&] { return members[0].news.size() == 2; });
    Member& other = Connect("Cyd", {.userId = wire::MakeUserId("Cyd", "zzzzz")});
    EXPECT_TRUE(other.client.IsConnected()) << "once the seat has gone, so has the name";
    EXPECT_EQ(Connect("Oskaro", {.userId = std::string(wire::kAdministratorIds[0])}).cause,
              DisconnectCause::CustomAuthenticationFailed);
}

TEST_F(RoomTest, ADroppedGuestComesBackToHisNameAndSeatWhileOthersAreKeptOut) {
    Member& ada = Connect("Ada");
    ada.client.CreateRoom("1234", {.access = {.maxPlayers = 3}, .playerTimeToLiveMs = 10'000});
    Settle(ada);
    Member& ben = Join(Connect("Ben"));
    ben.client.SetKeepAlive(0.5f);
    ben.client.Flush();
    ben.frozen = true;
    Await([&] { return !ada.news.empty(); });
    ASSERT_THAT(ada.news, ElementsAre("2 dropped"));
    EXPECT_THAT(Connect("Ben").news, ElementsAre("not admitted")) << "another device is kept out";

    ben.frozen = false;
    ben.client.Disconnect();
    Await([&] { return ben.cause.has_value(); });
    ben.client.Connect({.backend = server.Address(),
                        .nickname = std::string(wire::kGuestMark) + "Ben",
                        .userId = wire::MakeUserId("Ben", "abcde")});
    Await([&] { return ben.client.IsConnected() || !ben.news.empty(); });
    ASSERT_TRUE(ben.client.IsConnected()) << "his own name, and no other's: " << ben.reason;
    EXPECT_EQ(Join(ben).client.LocalPlayer().actor, 2) << "his kept seat";
}

/// A guest whose link stopped answering gave up on it before the service did, so no farewell reached it: with his own
/// key he is welcomed back at once, and his former connection ends.
TEST_F(RoomTest, AGuestWhoseLinkWentSilentIsWelcomedBackBeforeTheServiceHasNoticed) {
    // The game makes a new client for each visit to the lobby, and hands each the keys of the last.
    const auto keys = std::make_shared<RoomClient::GuestKeys>();
    Member& former = Connect("Eve", {}, keys);
    ASSERT_TRUE(former.client.IsConnected());
    former.frozen = true;
    Member& again = Connect("Eve", {}, keys);
    EXPECT_TRUE(again.client.IsConnected()) << again.reason;
    Member& stranger = Connect("Eve");
    EXPECT_EQ(stranger.reason, server::kNicknameInUse);
    former.frozen = false;
    Await([&] { return former.cause.has_value(); });
    EXPECT_EQ(former.cause, DisconnectCause::ServerLogic);
}

TEST_F(RoomTest, OfTwoGuestsWhoComeAtOnceUnderOneNameTheLaterIsToldThatItIsTaken) {
    std::array<Member*, 2> twins{&members.emplace_back(), &members.emplace_back()};
    for (Member* twin : twins) {
        twin->client.Connect({.backend = server.Address(),
                              .nickname = std::string(wire::kGuestMark) + "Twin",
                              .userId = wire::MakeUserId("Twin", twin == twins[0] ? "aaaaa" : "bbbbb")});
    }
    Await([&] {
        return std::ranges::all_of(twins, [](Member* twin) { return twin->client.IsConnected() || twin->cause; });
    });
    ASSERT_EQ(std::ranges::count_if(twins, [](Member* twin) { return twin->client.IsConnected(); }), 1);
    const Member& later = twins[0]->client.IsConnected() ? *twins[1] : *twins[0];
    EXPECT_EQ(later.cause, DisconnectCause::CustomAuthenticationFailed);
    EXPECT_EQ(later.reason, "Another player is using that nickname. Choose another one.");
}

TEST_F(RoomTest, TheServerKeepsItsLoginRuleForPublicPlay) {
    struct Case {
        const char* rule;
        bool guestAdmitted;
        bool guestPlaysPublic;
    };
    for (const Case& test :
         {Case{"accounts", false, false}, Case{"private-guests", true, false}, Case{"everyone", true, true}}) {
        SCOPED_TRACE(test.rule);
        const TestServer ruled({"--multiplayer", test.rule});
        Member& guest = Connect("Gil", {.backend = ruled.Address()});
        ASSERT_EQ(guest.client.IsConnected(), test.guestAdmitted);
        Member& holder = Connect("Hana", {.backend = ruled.Address(), .session = ruled.NewSession("Hana")});
        holder.client.JoinRandomOrCreateRoom("Competitive", {.access = {.maxPlayers = 2}});
        EXPECT_TRUE(Settle(holder).client.InRoom());
        if (!test.guestAdmitted) continue;
        guest.client.JoinRandomOrCreateRoom("Competitive", {.access = {.maxPlayers = 2}});
        EXPECT_EQ(Settle(guest).client.InRoom(), test.guestPlaysPublic);
        guest.client.CreateRoom("4321", {});
        EXPECT_TRUE(Settle(guest).client.InRoom()) << "a private room is open to guests";
    }
}

/// Ada and Ben play in room 1234 while a hostile peer attacks from an address of its own; a newcomer still gets in,
/// everything they send arrives, and the server's memory stays where it was.
TEST_F(RoomTest, HonestPlayersPlayOnWhileTheServiceIsAttacked) {
    using Attack = std::function<void(hostile::HostilePeer&, std::stop_token)>;
    const std::vector<std::pair<const char*, Attack>> attacks = {
        {"a thousand silent connections", [](auto& peer, auto stop) { peer.StaySilent(1000, stop); }},
        {"ten thousand tickets",
         [](auto& peer, auto) { EXPECT_LE(peer.AskForTickets(10'500), 30) << "tickets are bounded per address"; }},
        {"a member that stops reading", [](auto& peer, auto stop) { peer.StopReading("1234", stop); }},
        {"a flood", [](auto& peer, auto stop) { peer.Flood("1234", stop); }},
    };
    Member& ada = Connect("Ada");
    ada.client.CreateRoom("1234", {.access = {.maxPlayers = 8}});
    Member& ben = Join(Connect("Ben"));
    const std::string payload(900, 'p');
    int address = 1;
    for (const auto& [name, attack] : attacks) {
        SCOPED_TRACE(name);
        // Each from an address of its own, so that one's limits do not blunt the next.
        const std::string from = format("127.0.0.{}", ++address);
        const std::size_t before = server.ResidentBytes();
        // Stopped when it goes, also when a check throws.
        std::jthread attacker([&, &attack = attack](std::stop_token stop) {
            hostile::HostilePeer peer(server.Address(), from);
            attack(peer, stop);
        });
        Pause(1s);
        Member& newcomer = Join(Connect(format("New{}", members.size())));
        EXPECT_TRUE(newcomer.client.InRoom());
        newcomer.client.LeaveRoom();
        // Six megabytes, as fast as two clients may send.
        constexpr int kCalls = 3000;
        constexpr int kBurst = 100;
        ada.news.clear();
        ben.news.clear();
        for (int call = 0; call < kCalls; ++call) {
            ada.client.Call("pose", Receivers::Others, {payload});
            ben.client.Call("pose", Receivers::Others, {payload});
            if (call % kBurst == kBurst - 1) Pause(150ms);
        }
        Await([&] {
            return std::ranges::count(ben.news, "pose from 1") == kCalls &&
                   std::ranges::count(ada.news, "pose from 2") == kCalls;
        });
        attacker.request_stop();
        attacker.join();
        if (kMemoryIsMeasured) EXPECT_LT(server.ResidentBytes(), before + 2 * 1024 * 1024);
    }
}

/// Cyd sends more than Ben's slow link carries and Dot stops reading. The flood costs Cyd, and Ben, who reads all
/// along, stays; Dot is put out, as anybody who stops reading.
TEST_F(RoomTest, AFloodCostsItsSenderAndNotAReceiverWhoseLinkFallsBehind) {
    Member& ada = Connect("Ada");
    ada.client.CreateRoom("1234", {.access = {.maxPlayers = 4}});
    Settle(ada);
    Member& ben = Join(Connect("Ben"));
    Member& cyd = Join(Connect("Cyd"));
    Member& dot = Join(Connect("Dot"));
    Await([&] { return ben.client.Room().players.size() == 4; });
    // Ben acknowledges five times a second, and so takes in less than half of what Cyd sends.
    ben.readEvery = 200ms;
    dot.frozen = true;
    const std::string payload(4000, 'f');
    const auto end = std::chrono::steady_clock::now() + 5s;
    auto nextCall = std::chrono::steady_clock::now();
    int calls = 0;
    // Within what the service takes from one sender in a second.
    constexpr auto kCallEvery = 6ms;
    Await([&] {
        for (const auto now = std::chrono::steady_clock::now(); nextCall <= now; nextCall += kCallEvery, ++calls) {
            cyd.client.Call("flood", Receivers::Others, {payload});
        }
        return std::chrono::steady_clock::now() > end || ben.cause;
    });
    EXPECT_FALSE(ben.cause) << "dropped after " << std::ranges::count(ben.news, "flood from 3") << " of " << calls;
    EXPECT_EQ(cyd.refusal, wire::RefusalCode::Overloaded);

    ada.client.Call("still here", Receivers::Others);
    Await([&] { return std::ranges::count(ben.news, "still here from 1") == 1 || ben.cause; });
    EXPECT_FALSE(ben.cause);
    // A receiver who keeps up loses nothing.
    Await([&] { return std::ranges::count(ada.news, "flood from 3") == calls; });
    EXPECT_THAT(ada.news, testing::Contains("4 left"));
}

TEST_F(RoomTest, EveryForgedOversizedAndOutOfRoleMessageIsRefused) {
    auto [ada, ben, cyd] = Trio();
    ada.client.SetAccess({.maxPlayers = 8});
    Await([&, &ben = ben] { return ben.client.Room().access.maxPlayers == 8; });
    std::vector<hostile::HostilePeer::Probe> probes;
    std::atomic<bool> done = false;
    std::jthread attacker([&, victim = ben.client.LocalPlayer()] {
        probes = hostile::HostilePeer(server.Address(), "127.0.0.2").Misbehave({"1234", "Ben", victim.userId});
        done = true;
    });
    Await([&] { return done.load(); });
    EXPECT_GE(probes.size(), 19U);
    for (const auto& probe : probes) EXPECT_TRUE(probe.refused) << probe.what << ": " << probe.seen;

    ada.client.Call("still here", Receivers::Others);
    Await([&, &cyd = cyd] { return !cyd.news.empty() && cyd.news.back() == "still here from 1"; });
    EXPECT_TRUE(ben.client.InRoom());
    EXPECT_EQ(ada.client.Room().access.maxPlayers, 8) << "nobody but the master changed the room";
}

}  // namespace
}  // namespace zt
