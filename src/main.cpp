/*
 * Turns the command line into options, opens the window, runs the game from its first scene until
 * the window loop returns, and then shuts down in the reverse order.
 */
#include <cstdlib>

#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/app/Window.h"
#include "engine/render/Display.h"
#include "engine/render/Picture.h"
#include "engine/scene/Scenes.h"

namespace zt {
namespace {

constexpr std::string_view kUsage = R"(Usage: zentrope [--server URL | --offline] [--data-dir DIR] [--touch] [LINK]

  --server URL    play online, with the server at that base address
  --offline       play with no server, as when none is given
  --data-dir DIR  keep settings and saves there, not in $XDG_DATA_HOME/varnel/zentrope
  --touch         use the on-screen controls, with the mouse as a finger
  --help, --version
  LINK            a zentrope:// invitation
)";

Path DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_DATA_HOME counts as unset. The folder then lies in .local/share under HOME, or
    // under the working directory if HOME is missing too.
    return (dataHome && *dataHome ? Path(dataHome) : Path(home ? home : ".") / ".local/share") / "varnel/zentrope";
}

Application::Options ReadOptions(CommandLine& line) {
    Application::Options options;
    // Made absolute at once, so that a later change of working directory cannot move the data.
    options.dataFolder = std::filesystem::absolute(line.TakeValue("--data-dir").value_or(DefaultDataFolder()));
    options.server = line.TakeServer();
    // The server must have been taken already, as the conflict is judged by its value.
    if (line.TakeFlag("--offline") && !options.server.empty())
        throw UsageError("Give --server or --offline, not both.");
    options.touch = line.TakeFlag("--touch");
    // This comes last, when the options have been taken out and only the link can remain.
    options.launchLink = line.TakeRest();
    return options;
}

int Play(CommandLine& line) {
    Application::Options options = ReadOptions(line);
    Display::OpenWindow();
    Picture::SetGlancing(true);
    Application::Begin(std::move(options));
    Scenes::Load(Scenes::kFirstScene);
    RunInWindow();
    Application::End();
    Display::Close();
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace zt

int main(int count, char** arguments) {
    return zt::RunProgram(count, arguments, zt::kUsage, zt::Play);
}
