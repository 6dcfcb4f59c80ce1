/*
 * Starts the game without a window in a world fixed by seed, size and clock, runs one script
 * against it and turns the outcome into the exit status. Drive takes the options, begins the game
 * and hands the clock to a Script, which does the rest. The clock also carries the way to start
 * the game again, so that a script can relaunch it without knowing the options.
 */
#include <cstdio>
#include <fstream>
#include <iostream>

#include "Script.h"
#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/render/Display.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

namespace zt::drive {
namespace {

// Repeats by hand what Script::Commands and Script::Check accept, so a command or check that is
// added or changed there needs its line here too.
constexpr std::string_view kUsage =
    R"(Usage: zentrope-drive [--data-dir DIR] [--seed N] [--size WxH] [--clock 2026-01-05T15:00] [--server URL]
                      [--touch] [--real-time] [--exchange DIR] [--log] [FILE]

Starts the game with no window and a fresh data folder, on a fixed 1/60 s frame, and reads one command a line from FILE
or standard input. It exits non-zero, naming the line, on a failed check or a logged error that the next line does not
expect, and when SIGTERM or SIGINT stops it. The same seed and script give the same run. --log prints the game's log.
Players of one play share the folder --exchange, through which one hands another a value; without it, what a player
publishes is his own.

Words with spaces go in double quotes; # starts a comment. PATH is "/Top/Child", "Name", "Name/Child",
"tag:TAG" for the nearest object with that tag, or "Name/*?Class.field==VALUE&Class.field<VALUE" for the nearest
active child that meets every condition.

Act as a player
  wait SECONDS
  key NAME [SECONDS]       press and release; hold NAME and release NAME do the halves
  pad BUTTON [SECONDS]     press and release a button of a pad, which is plugged in at its first use: A (south), B
                           (east), X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
                           DPadUp, DPadDown, DPadLeft, DPadRight
  stick X Y [SECONDS]      tilt the pad's left stick, -1 to 1 with y up, and let it spring back
  type TEXT
  answer                   work out the sum on the screen, type it and press Return; 0 where there is no plain sum
  look DX DY               move the mouse, right and up
  click [TEXT or PATH]     fails on a hidden or covered widget
  aim PATH                 turn to face it, and past what stands before it, stepping up to it within reach, coming
                           at it from a side where others crowd before it, and following it when it walks off
  walk PATH [DISTANCE]     along the navigation mesh, opening doors and stepping round what the mesh does not
                           know of, until that near (6) on the goal's own storey
  walk X Y Z
  fumble SECONDS [SEED]    random keys, clicks and looks; the game starts again if they end it
  size WxH                 resize the window, as a player would drag it
  launch [LINK]            start the game again on the same data folder, opened with a zentrope:// invitation if given
Arrange
  load SCENE
  pref KEY VALUE           1 is a whole number or a flag, 1.0 a float, anything else a text
  set PATH Class.field VALUE
  call PATH Class.Action [ARGUMENT...]
Print
  get PATH Class.field     every object also has Object.active, .position, .x, .y, .z and .yaw
Hand over
  publish NAME [PATH Class.field]    that value, as get prints it, or an empty one, for the other players;
                           $(NAME) in any later line of any of them stands for it
  scene, texts, sounds, tree [PATH [LEVELS]], shot FILE.png
Do again
  repeat COUNT             the lines up to the next "end", COUNT times over (0 or more, which may be $(NAME));
                           a repeat holds no other, and a failure in it names the pass
Check
  expect CHECK
  until SECONDS CHECK
where CHECK is one of these, or "not" and one of these
  scene NAME               it is loaded
  object PATH              it exists and is active
  text TEXT                a visible text contains it
  sound CLIP               it plays, or started during the last command
  error TEXT               it was logged, and is now forgiven with whatever was logged beside it
  pref KEY VALUE
  published NAME           a player has published it: "until 60 published code" waits for another
  get PATH Class.field OP VALUE      OP is one of == != < <= > >= contains
  apart A B                on the screen they share no pixel; each is a PATH, or else a TEXT that shows
  drawn PATH               drawing the screen now draws some part of it
  quit                     the game has ended itself
  readable                 no visible text or control is covered by a widget drawn over it, no text runs past its
                           box, its mask or the screen, and no markup shows as it stands; each fault is named
)";

// Must run before the game begins, so that the first scene already loads with this seed, size and
// time.
void TakeWorld(CommandLine& line) {
    const auto seed = ParseInt(line.TakeValue("--seed").value_or("1"));
    if (!seed) throw UsageError("A seed is a whole number.");
    Random::Seed(*seed);

    Resolution size;
    // The result counts the numbers that were read, so "1280" alone gives 1 and is refused.
    if (std::sscanf(line.TakeValue("--size").value_or("1280x720").c_str(), "%dx%d", &size.width, &size.height) != 2) {
        throw UsageError("A size reads like 1280x720.");
    }
    Display::SetResolution(size, ScreenMode::Windowed);

    Time::DateTime start;
    // All five parts are needed: a date without a time gives 3 and is refused.
    if (std::sscanf(line.TakeValue("--clock").value_or("2026-01-05T15:00").c_str(), "%d-%d-%dT%d:%d", &start.year,
                    &start.month, &start.day, &start.hour, &start.minute) != 5) {
        throw UsageError("A clock reads like 2026-01-05T15:00.");
    }
    Time::Simulate(Time::FromLocal(start));
}

int Drive(CommandLine& line) {
    // Declared first so that it is destroyed last, after the game has ended and the clock is gone.
    // It is made even when --data-dir names another folder.
    const TemporaryFolder freshFolder;
    TakeWorld(line);
    Log::SetEcho(line.TakeFlag("--log"));
    Clockwork clock(line.TakeFlag("--real-time"));
    Application::Options options{.dataFolder = line.TakeValue("--data-dir").value_or(freshFolder.Location()),
                                 .server = line.TakeServer(),
                                 .touch = line.TakeFlag("--touch"),
                                 .headless = true};
    const Path exchange = line.TakeValue("--exchange").value_or("");
    // What is left is the script's name, so every option has to be taken from the line before
    // this.
    const std::string name = line.TakeRest();
    std::ifstream file(name);
    // A stream opened with an empty name has failed as well, so it is tested only when a name was
    // given. This throws before the game has begun, when there is nothing to end yet.
    if (!name.empty() && !file) throw Error(format("{} cannot be read.", name));

    // Begins the game with the same options each time, and so on the same data folder. It holds
    // them by reference, as the link changes from start to start.
    const auto launch = [&] {
        // Takes the link out of the clock, so that it serves one start and the next one is plain
        // again.
        options.launchLink = std::exchange(clock.launchLink, {});
        Application::Begin(options);
        Scenes::Load(Scenes::kFirstScene);
        clock.Step();
    };
    // The running game must end before another begins. This refers to locals of Drive, so it may
    // be called only while Drive runs.
    clock.relaunch = [&] {
        Application::End();
        launch();
    };
    launch();
    int status = EXIT_SUCCESS;
    try {
        // The Script is a temporary and is gone after this statement, together with its hands and
        // their pad, before the game ends below. With no file named, commands come from standard
        // input and failures call it "input".
        Script(clock, exchange).Run(name.empty() ? std::cin : file, name.empty() ? "input" : name);
    } catch (const Error& failure) {
        std::cerr << failure.what() << '\n';
        status = EXIT_FAILURE;
    }
    // Reached after a failed script as well, so the game is shut down in the same way whatever the
    // status.
    Application::End();
    Display::Close();
    return status;
}

}  // namespace
}  // namespace zt::drive

// Only the script's run is caught inside Drive, so a UsageError from the options passes out to
// RunProgram, which also holds the usage text.
int main(int count, char** arguments) {
    return zt::RunProgram(count, arguments, zt::drive::kUsage, zt::drive::Drive);
}
