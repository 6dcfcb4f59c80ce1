#include <algorithm>
#include <future>
#include <thread>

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

constexpr int kRooms = 100;
constexpr int kPlayersInRoom = 4;
constexpr int kPlayers = kRooms * kPlayersInRoom;
constexpr int kPosesASecond = 60;
constexpr int kPoses = 10 * kPosesASecond;
constexpr int kPosesBetweenCalls = 30;
constexpr int kCallsToHear = (kPlayersInRoom - 1) * kPoses / kPosesBetweenCalls;
constexpr int kPoseEvent = 1;
constexpr int kThreads = 2;
constexpr auto kPosePeriod = std::chrono::nanoseconds(1s) / kPosesASecond;
constexpr auto kPatience = 20s;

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

    void Step() {
        if (posesSent < kPoses && Clock::now() >= nextPose) {
            nextPose += kPosePeriod;
            const wire::List pose = {MicrosecondsNow(), wire::Float3{5, 4, 15}, wire::Float3{0, 90, 0}};
            client.Raise(kPoseEvent, pose, Reliability::Unreliable, Receivers::Others);
            if (++posesSent % kPosesBetweenCalls == 0) client.Call("QEN_Action", Receivers::Others, {"select:4"});
        }
        client.Poll();
    }

    RoomClient client{*this};
    Clock::time_point nextPose = Clock::time_point::max();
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

void Play(std::span<Player> players) {
    const auto isFinished = [](const Player& player) {
        return player.posesSent == kPoses && player.callsHeard == kCallsToHear;
    };
    RunUntil(players, isFinished, "A reliable message was lost.");
}

}  // namespace

void MeasureRelay() {
    const TemporaryFolder folder;
    const server::Server server({.dataFolder = folder.Location()});
    std::vector<Player> everyone(kPlayers);
    const std::span players(everyone);

    for (int index = 0; index < kPlayers; ++index) {
        const std::string name = format("Pupil {}", index);
        players[index].client.Connect(
            {.backend = server.BaseAddress(), .nickname = name, .userId = wire::MakeUserId(name, "bench")});
        if ((index + 1) % kPlayersInRoom != 0) continue;
        const auto isSeated = [](const Player& player) {
            return player.client.Room().players.size() == kPlayersInRoom;
        };
        RunUntil(players.first(index + 1), isSeated, "The rooms did not fill.");
    }

    // Real players' frames are not in step either.
    const auto start = Clock::now();
    for (int index = 0; index < kPlayers; ++index) players[index].nextPose = start + kPosePeriod * index / kPlayers;
    std::vector<std::future<void>> threads;
    for (std::size_t first = 0; first < players.size(); first += kPlayers / kThreads) {
        threads.push_back(std::async(std::launch::async, Play, players.subspan(first, kPlayers / kThreads)));
    }
    for (auto& thread : threads) thread.get();

    std::vector<double> delays;
    for (const Player& player : players) delays.insert(delays.end(), player.delaysMs.begin(), player.delaysMs.end());
    constexpr double kPosesToHear = 1.0 * kPlayers * (kPlayersInRoom - 1) * kPoses;
    Report("relay_p99_ms", Percentile(delays, 0.99));
    Report("relay_poses_delivered", static_cast<double>(delays.size()) / kPosesToHear);
}

}  // namespace zt::bench
