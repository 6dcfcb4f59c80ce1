#include <algorithm>
#include <cmath>
#include <future>
#include <numbers>
#include <thread>

#include <sys/epoll.h>
#include <unistd.h>

#include "Figures.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/net/RoomClient.h"
#include "server/Server.h"
#include "wire/Names.h"

namespace zt::bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kPlayersInRoom = 4;
constexpr int kPosesASecond = 60;
constexpr int kPoses = 10 * kPosesASecond;
constexpr int kPosesBetweenCalls = 30;
constexpr int kCallsToHear = (kPlayersInRoom - 1) * kPoses / kPosesBetweenCalls;
constexpr int kPoseEvent = 1;
/// Each thread of the bench plays that many, so that its own loop adds little to a delay.
constexpr int kPlayersOnThread = 100;
constexpr auto kPosePeriod = std::chrono::nanoseconds(1s) / kPosesASecond;
constexpr auto kPatience = 20s;
/// A player who hears nothing is still polled that often, so that the transport can resend and acknowledge: once a
/// frame, as a game polls. A shorter silence makes most steps idle ones: at 5 ms they were more than all the others,
/// and a quarter of the threads' time.
constexpr auto kLongestSilence = kPosePeriod;

/// Where in the frame a player's poses fall, as a share of it. Players come in, and are given their sockets, one after
/// another, so phases in that order crowd each socket's poses into its own eighth of the frame, faster than its thread
/// relays them, while the other threads wait for theirs; real players' frames owe nothing to when they came. Steps of
/// the golden ratio spread any run of rooms evenly over the frame, and the players of a room follow one another
/// closely, as they did.
double PhaseOf(int player, int players) {
    const int room = player / kPlayersInRoom;
    double whole = 0;
    return std::modf(room * (std::numbers::phi - 1), &whole) + 1.0 * (player % kPlayersInRoom) / players;
}

int MicrosecondsNow() {
    static const Clock::time_point origin = Clock::now();
    return static_cast<int>((Clock::now() - origin) / 1us);
}

/// Sends poses stamped with the time, now and then a reliable call, and notes how late the others' poses come.
struct Player : RoomListener {
    void OnConnectedToMaster() override {
        client.JoinRandomOrCreateRoom("Bench", {.access = {.maxPlayers = kPlayersInRoom}});
    }
    void OnCall(const std::string& /*name*/, const wire::Value& /*arguments*/, const RoomPlayer& /*sender*/) override {
        ++callsHeard;
    }
    void OnEvent(int /*code*/, const wire::Value& pose, const RoomPlayer& /*sender*/) override {
        delaysMs.push_back((MicrosecondsNow() - pose.At(0).As<int>()) / 1000.0);
    }

    Clock::time_point NextPose() const { return posesSent < kPoses ? nextPose : Clock::time_point::max(); }

    void Step() {
        lastStep = Clock::now();
        if (posesSent < kPoses && lastStep >= nextPose) {
            nextPose += kPosePeriod;
            const wire::List pose = {MicrosecondsNow(), wire::Float3{5, 4, 15}, wire::Float3{0, 90, 0}};
            client.Raise(kPoseEvent, pose, Reliability::Unreliable, Receivers::Others);
            if (++posesSent % kPosesBetweenCalls == 0) client.Call("QEN_Action", Receivers::Others, {"select:4"});
        }
        client.Poll();
    }

    RoomClient client{*this};
    Clock::time_point nextPose = Clock::time_point::max();
    Clock::time_point lastStep;
    int posesSent = 0;
    int callsHeard = 0;
    std::vector<double> delaysMs;
};

/// Steps the players until every one is `done`.
void RunUntil(std::span<Player> players, bool (*done)(const Player&), const char* failure) {
    const auto deadline = Clock::now() + kPatience;
    while (!std::ranges::all_of(players, done)) {
        if (Clock::now() > deadline) throw Error(failure);
        for (Player& player : players) player.Step();
        std::this_thread::sleep_for(200us);
    }
}

/// Closes a descriptor when it goes.
struct Descriptor {
    explicit Descriptor(int number) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) close(number);
    }
    int number;
};

/// Steps each player when something has come for him or his next pose is due, so that a delay is the relay's and not
/// that of a loop that visits everyone in turn. The kernel keeps the sockets to wait on and hands back only those that
/// have traffic: a poll of all of them at every wake cost the thread a fifth of its time.
void Play(std::span<Player> players) {
    const auto isFinished = [](const Player& player) {
        return player.posesSent == kPoses && player.callsHeard == kCallsToHear;
    };
    const auto deadline = Clock::now() + kPatience;
    const Descriptor waiting(epoll_create1(EPOLL_CLOEXEC));
    if (waiting.number < 0) throw Error("Cannot wait for the players' sockets.");
    for (std::size_t index = 0; index < players.size(); ++index) {
        epoll_event interest = {.events = EPOLLIN, .data = {.u64 = index}};
        if (epoll_ctl(waiting.number, EPOLL_CTL_ADD, players[index].client.Descriptor(), &interest) != 0) {
            throw Error("Cannot wait for the players' sockets.");
        }
    }
    std::vector<epoll_event> ready(players.size());
    while (!std::ranges::all_of(players, isFinished)) {
        const auto now = Clock::now();
        if (now > deadline) throw Error("A reliable message was lost.");
        const auto due =
            std::min(now + kLongestSilence, std::ranges::min_element(players, {}, &Player::NextPose)->NextPose());
        const auto wait = std::max(due - now, Clock::duration::zero());
        const timespec timeout = {.tv_sec = 0, .tv_nsec = std::chrono::nanoseconds(wait).count()};
        const int count = epoll_pwait2(waiting.number, ready.data(), static_cast<int>(ready.size()), &timeout, nullptr);
        for (int next = 0; next < count; ++next) players[ready[next].data.u64].Step();
        const auto woken = Clock::now();
        for (Player& player : players) {
            if (player.NextPose() <= woken || woken - player.lastStep >= kLongestSilence) player.Step();
        }
    }
}

struct Heard {
    std::vector<double> delaysMs;
    double delivered = 0;  ///< the share of poses that arrived
};

/// What the players hear when that many rooms of them send poses at once.
Heard Relay(int rooms) {
    const int count = rooms * kPlayersInRoom;
    const TemporaryFolder folder;
    // Every player of the bench comes from the one loopback address.
    const server::AddressLimits fromOneAddress{
        .ticketsPerMinute = static_cast<std::size_t>(count), .connections = count, .strangers = kPlayersInRoom};
    const server::Server server({.dataFolder = folder.Location(), .perAddress = fromOneAddress});
    std::vector<Player> everyone(count);
    const std::span players(everyone);

    for (int index = 0; index < count; ++index) {
        const std::string name = format("Pupil {}", index);
        players[index].client.Connect(
            {.backend = server.BaseAddress(), .nickname = name, .userId = wire::MakeUserId(name, "bench")});
        if ((index + 1) % kPlayersInRoom != 0) continue;
        const auto isSeated = [](const Player& player) {
            return player.client.Room().players.size() == kPlayersInRoom;
        };
        RunUntil(players.first(index + 1), isSeated, "The rooms did not fill.");
    }

    const auto start = Clock::now();
    for (int index = 0; index < count; ++index) {
        players[index].nextPose =
            start + std::chrono::duration_cast<Clock::duration>(kPosePeriod * PhaseOf(index, count));
    }
    std::vector<std::future<void>> threads;
    for (std::size_t first = 0; first < players.size(); first += kPlayersOnThread) {
        const std::size_t length = std::min<std::size_t>(kPlayersOnThread, players.size() - first);
        threads.push_back(std::async(std::launch::async, Play, players.subspan(first, length)));
    }
    for (auto& thread : threads) thread.get();

    Heard heard;
    for (const Player& player : players) {
        heard.delaysMs.insert(heard.delaysMs.end(), player.delaysMs.begin(), player.delaysMs.end());
    }
    const double posesToHear = 1.0 * count * (kPlayersInRoom - 1) * kPoses;
    heard.delivered = static_cast<double>(heard.delaysMs.size()) / posesToHear;
    return heard;
}

}  // namespace

void MeasureRelay() {
    constexpr int kRooms = 100;
    constexpr int kCrowdedRooms = 400;
    const Heard few = Relay(kRooms);
    Report("relay_p99_ms", Percentile(few.delaysMs, 0.99));
    Report("relay_poses_delivered", few.delivered);
    const Heard many = Relay(kCrowdedRooms);
    Report("relay_1600_p99_ms", Percentile(many.delaysMs, 0.99));
    Report("relay_1600_poses_delivered", many.delivered);
}

}  // namespace zt::bench
