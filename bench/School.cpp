#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/resource.h>
#include <unistd.h>

#include "Figures.h"
#include "Hands.h"
#include "engine/app/Application.h"
#include "engine/app/Window.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/base/Workers.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Picture.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/core/Settings.h"
#include "game/modes/NullRotationManager.h"
#include "game/multiplayer/AnimationOnWalk.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/player/PlayerScript.h"

namespace zt::bench {
namespace {

/// From the main hall past the office, into the cafeteria and across it.
constexpr Vec3 kWalkStart{5, 4, 100};
constexpr Vec3 kWalk[] = {{25, 0, 235}, {-5, 0, 305}, {-95, 0, 305}};

class Stopwatch {
public:
    /// Seconds since the last lap.
    double Lap() {
        const auto now = std::chrono::steady_clock::now();
        return std::chrono::duration<double>(now - std::exchange(start, now)).count();
    }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

/// The calling thread's own time on a core, which other work on a busy machine disturbs far less than the wall clock.
class ThreadStopwatch {
public:
    double Lap() {
        const double now = Now();
        return now - std::exchange(start, now);
    }

private:
    static double Now() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
    }

    double start = Now();
};

double SecondsSinceLaunch() {
    constexpr size_t kStartTimeField = 21;
    std::string status;
    std::getline(std::ifstream("/proc/self/stat"), status);
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 -
           std::stod(Words(status).at(kStartTimeField)) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void DrawAndFinish() {
    DrawEverything();
    Rendering::Finish();
}

/// A frame as the game draws it, built while the driver may still be drawing the one before.
void DrawAhead() {
    DrawEverything();
    Rendering::EndFrame();
}

/// The least that a frame can cost.
void DrawFloor() {
    const Vec2 size = Display::Size();
    DrawList quad;
    quad.AddQuad(PictureRef("walls/hall_1"),
                 {{{{0, 0}, {0, 0}}, {{size.x, 0}, {1, 0}}, {size, {1, 1}}, {{0, size.y}, {0, 1}}}});
    Rendering::DrawOverlayAlone(quad);
    Rendering::Finish();
}

/// The school, with its halls open and a player whom nobody can touch, at the start of the walk.
GameControllerScript& EnterSchool(drive::Clockwork& clock) {
    Random::Seed(1);
    Scenes::Load("School");
    clock.Step();
    GameControllerScript& gc = *Find<GameControllerScript>();
    gc.notebooks = 2;
    gc.debugMode = true;
    gc.player->isInvisible = true;
    gc.player->SetPosition(kWalkStart);
    return gc;
}

/// Every character roams.
void StartChase(drive::Clockwork& clock) {
    GameControllerScript& gc = EnterSchool(clock);
    gc.ActivateSpoopMode();
    gc.SetAllCharacters(true);
    gc.player->SetPosition(kWalkStart);
    clock.Wait(1);
}

/// NULL's fight at its dearest: the whole school has its pulse, and every piece is shrunk on every frame.
void StartNullBoss(drive::Clockwork& clock) {
    Settings::SetString("ModeType", "NULL");
    Settings::SetBool("Optimize", false);
    EnterSchool(clock);
    // The pulse is given one piece a frame.
    clock.Wait(static_cast<float>(FindAll<MeshRenderer>().size()) * drive::Clockwork::kFrame + 1);
}

/// A pulse that changes on every frame, as it does while a beat dies away, and so slight that the school stays
/// walkable.
void Pulse(NullRotationManager& rhythm) {
    constexpr float kSlight = 0.01f;
    rhythm.Intensity = 1 + std::sin(static_cast<float>(Time::FrameCount()));
    rhythm.Multiplier = kSlight;
}

/// Three more buildings stand round the real one, behind its walls.
void QuadrupleTiles() {
    constexpr float kApart = 500;
    for (const Ref<MeshRenderer>& original : FindAll<MeshRenderer>(Inactive::Include)) {
        for (const Vec3 side : {kRight, kForward, kRight + kForward}) {
            Object& tile = CreateObject("Tile");
            tile.SetPosition(original->Position() + side * kApart);
            tile.SetRotation(original->object.Rotation());
            tile.SetLocalScale(original->object.WorldScale());
            MeshRenderer& copy = tile.Add<MeshRenderer>();
            copy.SetMesh(original->GetMesh());
            copy.SetMaterial(original->GetMaterial());
        }
    }
}

/// Once what a scene's load left the workers has been done: the glances of its pictures take them a fraction of a
/// second, which is the whole of a timed simulation that runs hundreds of times faster than the game.
void AwaitWorkers() {
    Workers::Run([] {}, true).wait();
}

/// Simulated seconds a second, of the whole cast roaming the school with nothing drawn.
double SimulateChase(drive::Clockwork& clock) {
    constexpr float kSimulatedSeconds = 60;
    AwaitWorkers();
    Stopwatch watch;
    const double before = Time::Now();
    clock.Wait(kSimulatedSeconds);
    return (Time::Now() - before) / watch.Lap();
}

/// Simulated seconds a second, of the player walking the round with no one else in the school and nothing drawn.
double WalkRoundsAlone(drive::Clockwork& clock) {
    constexpr int kRounds = 3;
    Random::Seed(1);
    Scenes::Load("School");
    clock.Step();
    GameControllerScript& gc = *Find<GameControllerScript>();
    gc.notebooks = 2;
    gc.SetAllCharacters(false);
    clock.Wait(1);
    drive::Hands hands(clock);
    AwaitWorkers();
    Stopwatch watch;
    const double before = Time::Now();
    for (int round = 0; round < kRounds; ++round) {
        for (const Vec3 point : kWalk) hands.Walk([point] { return point; }, 3);
        hands.Walk([] { return kWalkStart; }, 3);
    }
    return (Time::Now() - before) / watch.Lap();
}

struct WalkTimes {
    std::vector<double> frames;
    std::vector<double> floors;
    /// The main thread's own time in each counted frame.
    std::vector<double> mains;
    /// The part of it that building the frame's drawing took.
    std::vector<double> drawMains;
    std::vector<Rendering::Statistics> drawn;
    /// Where the eye stood in the frame of the most triangles.
    Vec3 busiestEye{};
    Quat busiestLook{};

    double InFloors() const { return Percentile(frames, 0.5) / Percentile(floors, 0.5); }
    double MainMedian() const { return Percentile(mains, 0.5); }

    /// With ZENTROPE_BENCH_FRAMES=FOLDER, a line a frame: milliseconds of the frame, of the floor after it, of the
    /// main thread's own time and of its part in drawing, then the renderers, draw calls and triangles.
    void Write(std::string_view walk) const {
        const char* folder = std::getenv("ZENTROPE_BENCH_FRAMES");
        if (!folder) return;
        std::ofstream file(std::filesystem::path(folder) / format("{}.tsv", walk));
        file << "frame_ms\tfloor_ms\tmain_ms\tdraw_main_ms\trenderers\tdraws\ttriangles\n";
        for (size_t i = 0; i < frames.size(); ++i) {
            file << format("{:.3f}\t{:.3f}\t{:.3f}\t{:.3f}\t{}\t{}\t{}\n", 1000 * frames[i], 1000 * floors[i],
                           1000 * mains[i], 1000 * drawMains[i], drawn[i].renderers, drawn[i].drawCalls,
                           drawn[i].triangles);
        }
    }
};

/// Each frame is timed beside the floor, so that a busy machine slows both alike. A frame is timed as the game runs
/// it, built while the driver still draws the one before; the one after a floor finds the driver idle, and is not
/// counted. `eachFrame` runs before the frame's drawing, untimed.
WalkTimes TimeWalk(drive::Clockwork& clock, const std::function<void()>& eachFrame = {}) {
    WalkTimes times;
    DrawAndFinish();
    Stopwatch watch;
    ThreadStopwatch main;
    bool counted = false;
    int mostTriangles = -1;
    clock.draw = [&] {
        // Only its own time is left out: the frame's update before it counts.
        double untimed = 0, untimedMain = 0;
        if (eachFrame) {
            Stopwatch own;
            ThreadStopwatch ownMain;
            eachFrame();
            untimed = own.Lap();
            untimedMain = ownMain.Lap();
        }
        ThreadStopwatch drawMain;
        DrawAhead();
        const double drawMainFrame = drawMain.Lap();
        const double frame = watch.Lap() - untimed;
        const double mainFrame = main.Lap() - untimedMain;
        if (!std::exchange(counted, !counted)) return;
        times.frames.push_back(frame);
        times.mains.push_back(mainFrame);
        times.drawMains.push_back(drawMainFrame);
        times.drawn.push_back(Rendering::LastFrame());
        if (times.drawn.back().triangles > mostTriangles) {
            mostTriangles = times.drawn.back().triangles;
            const Object& eye = Camera::Main()->object;
            times.busiestEye = eye.Position();
            times.busiestLook = eye.Rotation();
        }
        Rendering::Finish();
        watch.Lap();
        DrawFloor();
        times.floors.push_back(watch.Lap());
        main.Lap();
    };
    drive::Hands hands(clock);
    for (const Vec3 point : kWalk) hands.Walk([point] { return point; }, 3);
    clock.draw = {};
    Rendering::Finish();
    return times;
}

/// The main thread's own time on each of many drawings of one still view, the walk's busiest: its spread is what the
/// machine adds when nothing in the view changes, to be told from the spread that the walk's views add.
std::vector<double> DrawStill(const WalkTimes& walk) {
    constexpr int kFrames = 400;
    Object& eye = Camera::Main()->object;
    eye.SetPosition(walk.busiestEye);
    eye.SetRotation(walk.busiestLook);
    // The jump there brings pictures into view, whose decoding and copying would count against the first frames.
    constexpr double kSettleSeconds = 0.5;
    Stopwatch settling;
    for (double settled = 0; settled < kSettleSeconds; settled += settling.Lap()) DrawAhead();
    std::vector<double> mains;
    for (int frame = 0; frame < kFrames; ++frame) {
        ThreadStopwatch main;
        DrawAhead();
        mains.push_back(main.Lap());
    }
    Rendering::Finish();
    return mains;
}

/// Fifteen other players of a full room, who keep pace with the player a little ahead of him, each weaving on a path
/// of his own; their poses arrive every frame, as they do from a room.
class Crowd {
public:
    static constexpr int kOthers = 15;

    explicit Crowd(PlayerScript& player) : player(player) {
        const Object& model = PrefabTemplate("multiplayer/RemotePlayer");
        for (int i = 0; i < kOthers; ++i) {
            Object& other = Instantiate(model, player.Position(), kNoRotation);
            other.SetName(format("EMP_bench{}", i));
            walkers.emplace_back(other.Get<AnimationOnWalk>());
        }
    }

    void Step() {
        const float now = static_cast<float>(Time::Now());
        const Vec3 ahead = player.object.Forward();
        const Vec3 side = glm::cross(ahead, kUp);
        for (int i = 0; i < kOthers; ++i) {
            constexpr int kAbreast = 5;
            const int row = i / kAbreast;
            const int column = i % kAbreast - kAbreast / 2;
            const Vec3 place = player.Position() + ahead * (8 + 5 * static_cast<float>(row)) +
                               side * (3 * static_cast<float>(column) + std::sin(now * 2 + static_cast<float>(i)));
            walkers[static_cast<size_t>(i)]->Moving();
            walkers[static_cast<size_t>(i)]->UpdatePos(place, player.object.Rotation());
        }
    }

private:
    PlayerScript& player;
    Refs<AnimationOnWalk> walkers;
};

/// The game as the bench runs it: offscreen, on a folder of its own, and quiet.
void Begin(const TemporaryFolder& folder) {
    Log::SetEcho(false);
    Display::SetResolution({1280, 720}, ScreenMode::Windowed);
    Display::OpenOffscreen();
    Picture::SetGlancing(true);
    Application::Begin({.dataFolder = folder.Location(), .headless = true});
    Scenes::Load(Scenes::kFirstScene);
}

void Finish(const drive::Clockwork& clock) {
    Application::End();
    if (!clock.failures.empty()) throw Error(clock.failures.front());
}

}  // namespace

void MeasureSchool() {
    const TemporaryFolder folder;
    drive::Clockwork clock;
    Begin(folder);
    clock.Step();
    DrawAndFinish();
    Report("first_frame_s", SecondsSinceLaunch());

    Stopwatch watch;
    Scenes::Load("School");
    clock.Step();
    DrawAndFinish();
    Report("school_load_s", watch.Lap());

    StartChase(clock);
    const WalkTimes plain = TimeWalk(clock);
    plain.Write("school");
    Report("frame_ms", 1000 * Percentile(plain.frames, 0.5));
    Report("frame_vs_floor", plain.InFloors());
    Report("frame_p99_vs_median", Percentile(plain.frames, 0.99) / Percentile(plain.frames, 0.5));
    Report("frame_main_ms", 1000 * plain.MainMedian());
    Report("frame_main_p99_vs_median", Percentile(plain.mains, 0.99) / plain.MainMedian());
    const std::vector<double> still = DrawStill(plain);
    Report("frame_main_busiest_ms", 1000 * Percentile(still, 0.5));
    Report("frame_main_still_p99_vs_median", Percentile(still, 0.99) / Percentile(still, 0.5));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    Report("peak_rss_mib", static_cast<double>(usage.ru_maxrss) / 1024);

    Report("sim_vs_realtime", SimulateChase(clock));
    Report("sim_plain_vs_realtime", WalkRoundsAlone(clock));

    StartNullBoss(clock);
    NullRotationManager& rhythm = *Find<NullRotationManager>();
    const WalkTimes boss = TimeWalk(clock, [&rhythm] { Pulse(rhythm); });
    boss.Write("null_boss");
    Report("frame_null_boss_vs_school", boss.InFloors() / plain.InFloors());
    Report("frame_null_boss_main_vs_school", boss.MainMedian() / plain.MainMedian());
    Settings::SetString("ModeType", "Normal");

    StartChase(clock);
    Crowd crowd(*Find<PlayerScript>());
    Report("frame_16_players_vs_solo", TimeWalk(clock, [&crowd] { crowd.Step(); }).InFloors() / plain.InFloors());

    StartChase(clock);
    QuadrupleTiles();
    Report("frame_growth", TimeWalk(clock).InFloors() / plain.InFloors());
    Finish(clock);
}

void MeasureCastSimulation() {
    const TemporaryFolder folder;
    drive::Clockwork clock;
    Begin(folder);
    clock.Step();
    StartChase(clock);
    Report("sim_vs_realtime", SimulateChase(clock));
    Finish(clock);
}

void MeasurePlainSimulation() {
    const TemporaryFolder folder;
    drive::Clockwork clock;
    Begin(folder);
    clock.Step();
    Report("sim_plain_vs_realtime", WalkRoundsAlone(clock));
    Finish(clock);
}

}  // namespace zt::bench
