/*
 * Runs the commands of the log window and raises the fatal error screen. SendCommand splits a line
 * at its spaces, and RunCommand picks a handler by the first word and passes it the rest. Handlers
 * peel off further words the same way and answer through the console. RunSetCommand sees the whole
 * line instead, after RunCommand is done. AbortApplication shares only the console with them.
 */
#include "game/core/GameSystem.h"

#include <span>

#include "engine/app/Application.h"
#include "engine/base/Strings.h"
#include "engine/render/Display.h"
#include "engine/scene/Scenes.h"
#include "game/characters/NullScript.h"
#include "game/core/GameAbortedScript.h"
#include "game/core/Settings.h"
#include "game/core/console.h"
#include "game/multiplayer/MultiplayerManager.h"

namespace zt::GameSystem {
namespace {

using Arguments = std::span<const std::string>;

// Indexed by the value of ScreenMode, so the order here must follow that enum.
constexpr auto kScreenModeNames =
    std::to_array<std::string_view>({"ExclusiveFullScreen", "FullScreenWindow", "MaximizedWindow", "Windowed"});

// Gives an empty word for an empty list, so callers can compare without a check of their own. A
// bare "scene" thus falls through to the "Unknown scene command" answer.
std::string_view First(Arguments words) {
    return words.empty() ? std::string_view() : words.front();
}

std::string Joined(Arguments words) {
    return Join({words.begin(), words.end()}, " ");
}

void RunConsoleCommand(Arguments words) {
    if (First(words) != "log")
        return console::error("Console commands currently available are\n\nconsole log <message>");
    // For "console log Hello world!" the words here are "log", "Hello" and "world!"; dropping the
    // first and joining the rest restores the message.
    if (words.size() > 1) return console::log(Joined(words.subspan(1)));
    console::error("Please type a message to log to the console. Example: 'console log Hello world!'");
}

void LoadScene(Arguments words) {
    // Also guards front() and subspan(1) below, which both need at least one word.
    if (words.empty()) {
        return console::error(
            "Please type a scene to load.\n\nExample when unloading all loaded scenes and loading an new scene: 'scene "
            "load TestRoom'\nExample when loading an scene when the active scene still loaded: 'scene load OptionsMenu "
            "add'");
    }
    const std::string& name = words.front();
    // "scene load OptionsMenu add" arrives as "OptionsMenu" and "add". Any other second word, or
    // none, means that the loaded scenes are replaced.
    const bool add = First(words.subspan(1)) == "add";
    console::log("Attempting to load scene " + name);
    console::log("Loading scene " + name + "...");
    console::log(add ? "Loaded scenes will not unload since you're adding a scene to the scene."
                     : "Scene is loading on the background. You can still play the game while the scene is loading.");
    Scenes::LoadAsync(name, add ? LoadMode::Additive : LoadMode::Single);
}

void UnloadScene(Arguments words) {
    if (words.empty()) return console::error("Please type a scene to unload.");
    // All the words are joined again, so a scene whose name has spaces can be unloaded.
    const std::string name = Joined(words);
    console::log("Attempting to unload scene " + name);
    if (!Scenes::IsLoaded(name)) return console::warn("The scene '" + name + "' is not loaded.");
    console::log("Unloading scene " + name + "...");
    Scenes::Unload(name);
}

void ListScenes() {
    console::log("=================== CURRENT LOADED SCENES ===================");
    for (const std::string& name : Scenes::LoadedNames()) console::log(name);
    console::log("====================== AVAILABLE SCENES =====================");
    console::warn("* Stable only if added a scene");
    for (const std::string_view name : availableScenes) console::log(std::string(name));
}

void RunSceneCommand(Arguments words) {
    // Comes before every subcommand, so during multiplayer even "list" and "help" are refused.
    if (MultiplayerManager::isActive) return console::error("Scene Manager isn't available.");
    // A match proves that there is a first word, which makes subspan(1) valid here and in the next
    // line.
    if (First(words) == "load") return LoadScene(words.subspan(1));
    if (First(words) == "unload") return UnloadScene(words.subspan(1));
    if (First(words) == "list") return ListScenes();
    if (First(words) != "help") return console::error("Unknown scene command. Try typing 'scene help'");
    console::log("Scene Commands:");
    console::log("scene list - Lists loaded scenes and available scenes to load.");
    console::log(
        "scene load <scenename> [add]? - Load a scene. add (optional): Adding a scene to the scene instead of "
        "unloading all scenes and loading the new scene.");
    console::log("scene unload <loadedscenename> - Unloads a loaded scene.");
}

void DescribeScreen() {
    const Resolution resolution = Display::CurrentResolution();
    const ScreenMode mode = Display::Mode();
    console::log(format("{}x{} {} Hz (FullScreenMode:{} IsFullScreen:{})", Display::Size().x, Display::Size().y,
                        resolution.refreshRate, kScreenModeNames.at(static_cast<size_t>(mode)),
                        mode <= ScreenMode::FullScreenWindow ? "True" : "False"));
}

// Words are compared exactly, case included. The arguments are views into the list that
// SendCommand holds, so a handler must not keep them beyond its call.
void RunCommand(const std::string& word, Arguments arguments) {
    if (word == "help") return console::log("Commands:\n\nconsole - Access to console commands\nscene - Scene Manager");
    if (word == "console") return RunConsoleCommand(arguments);
    if (word == "scene") return RunSceneCommand(arguments);
    if (word == "screen" || word == "window") return DescribeScreen();
    if (word == "easymode") {
        NullScript::EasyMode = true;
        return console::log("Easy mode for NULL is enabled. WARNING: Ending will be modified.");
    }
    if (word == "crash") return Application::ForceCrash();
    // "set" is let through without an answer because RunSetCommand handles it next.
    if (word != "set") console::error("The command " + word + " does not exist. Try typing 'help' for commands.");
}

// Gets every line, not just those that begin with "set", so it must leave quietly on anything but
// its two exact forms. The line comes trimmed and in lower case: "set MP-PreloadLevels TRUE"
// matches the first.
void RunSetCommand(std::string_view line) {
    const bool preload = line == "set mp-preloadlevels true";
    if (!preload && line != "set mp-preloadlevels false") return;
    Settings::SetBool("MP-PreloadLevels", preload);
    console::log(preload ? "Multiplayer levels will be pre-loaded from now on."
                         : "Multiplayer levels will be loaded at game start from now on.");
}

}  // namespace

void AbortApplication(const std::string& message, const std::string& errorcode) {
    const std::string rule(64, '=');
    const std::vector<std::string> banner{
        rule,
        "AN MAJOR ERROR HAS OCCURRED IN THE GAME",
        " ",
        message,
        " ",
        "This application's process has been abondoned by the error. Please contact support for more info.",
        " ",
        "ERROR CODE: " + errorcode,
        "If this error code continues, please contact support.",
        rule};
    // Logged one by one, so that each line of the banner is an entry of its own.
    for (const std::string& line : banner) console::error(line);
    // Both are set before the load, because the error screen copies them when it starts typing.
    GameAbortedScript::errorMsg = message;
    GameAbortedScript::errorCode = errorcode;
    Scenes::Load("RestartError");
}

void SendCommand(const std::string& command) {
    const std::vector<std::string> words = Split(command, ' ');
    // The first word is the command, and the views into words stay valid because the list outlives
    // the call.
    RunCommand(words.front(), Arguments(words).subspan(1));
    RunSetCommand(ToLower(Trim(command)));
}

}  // namespace zt::GameSystem
