/*
 * Turns the command line into one of three jobs: printing a text, adding an account, or running
 * the server until SIGTERM or SIGINT arrives. Parse fills a Command, starting from defaults and
 * letting the arguments replace them, and Run picks the job from what it finds there. The helpers
 * report bad input by throwing, and Run turns the exceptions into a log line and an exit status.
 * Nothing is opened or started before the whole command line has been accepted.
 */
#include <algorithm>
#include <csignal>
#include <iostream>
#include <span>

#include <termios.h>
#include <unistd.h>

#include "engine/base/Content.h"
#include "engine/base/Strings.h"
#include "engine/base/Version.h"
#include "server/Accounts.h"
#include "server/Server.h"
#include "server/ServerLog.h"

namespace zt::server {
namespace {

constexpr int kDefaultPort = 7340;
constexpr int kHighestPort = 65535;
// Differs from EXIT_FAILURE, so that a calling script can tell wrong arguments from a job that
// failed.
constexpr int kUsageFailure = 2;

constexpr std::string_view kUsage = R"(Usage: zentrope-server [OPTIONS]
       zentrope-server add-account NAME [--tag TAG] [--data-dir DIR]

Serves accounts and multiplayer rooms until it is interrupted. It first prints the address to give to the game and, on
a second line, the first UDP port of the rooms.
add-account reads the new account's password from standard input.

  --data-dir DIR        where the accounts are kept (default: $XDG_DATA_HOME/varnel/zentrope/server);
                        an alert.txt or a painting.png in there is shown in the game, and an
                        offers.json sets the shop's offers (see the README)
  --listen HOST:PORT    TCP on PORT, and UDP from PORT up, one port for each of the rooms' eight threads; port 0
                        picks free ones (default: 127.0.0.1:7340)
  --room-port PORT      the UDP port that players are sent to, where a relay passes their datagrams on to the rooms,
                        which then listen on the first port alone
  --certificate FILE    serve HTTPS, which players on other machines need in order to login
  --key FILE            the certificate's private key
  --packages DIR        the downloadable school content (default: the one built with the game)
  --tag TAG             the account's badge: creator, helper, dev, yt, supporter or verified

Multiplayer, as the game's lobby is told before it connects, and as the rooms enforce it:
  --multiplayer WHO     off, everyone (the game shows no session), accounts (guests are sent to login),
                        private-guests (guests may play private rooms only) or signed (default: everyone may play,
                        each with a session or a guest's name)
  --multiplayer-message TEXT
                        what the game shows when multiplayer is off, and in the mode select otherwise
  --no-cooperative      offers competitive public play alone
  --queue [TAG=]SECONDS holds players in the priority queue that long before they connect: those of that tag
                        ("Normal" for guests, "Member" for accounts without a badge, or a badge), or all without TAG;
                        may be given for several tags
  --help, --version
)";

// Derives from std::runtime_error, so Run has to catch it ahead of std::exception to give it its
// own exit status.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// "off" is not in the table because it clears Availability::enabled and names no level.
constexpr std::array<std::pair<std::string_view, Availability::Level>, 4> kLevels = {{
    {"everyone", Availability::Level::Everyone},
    {"accounts", Availability::Level::AccountsOnly},
    {"private-guests", Availability::Level::PrivateGuests},
    {"signed", Availability::Level::Authenticated},
}};

// A repeated option replaces the earlier one: "off" leaves the level as it was, and any accepted
// level after it switches multiplayer on again.
void ParseMultiplayer(const std::string& text, Availability& availability) {
    availability.enabled = text != "off";
    if (!availability.enabled) return;
    const auto level = std::ranges::find(kLevels, text, &std::pair<std::string_view, Availability::Level>::first);
    if (level == kLevels.end())
        throw UsageError("--multiplayer takes off, everyone, accounts, private-guests or signed.");
    availability.level = level->second;
}

void ParseQueue(const std::string& text, Availability& availability) {
    // Splitting at the last equals sign leaves earlier ones in the tag. "Member=20" stores 20
    // under "Member", while a bare "20" goes under the empty tag, which Availability::QueueFor
    // falls back to.
    const auto equals = text.rfind('=');
    const std::string tag = equals == std::string::npos ? "" : text.substr(0, equals);
    const std::optional<float> seconds = ParseFloat(equals == std::string::npos ? text : text.substr(equals + 1));
    if (!seconds || *seconds < 0) throw UsageError("--queue takes [TAG=]SECONDS.");
    // Assignment lets a second --queue for the same tag replace the first, while other tags keep
    // their entries.
    availability.queue[tag] = *seconds;
}

// What Parse found. Run looks at printOnly first, then at newAccount, and serves when neither is
// set, so "add-account NAME --help" prints the help and adds nothing.
struct Command {
    ServerOptions options;
    std::optional<std::string> newAccount;
    std::string tag;
    std::string printOnly;
};

Path DefaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An XDG_DATA_HOME that is set but empty counts as unset. With HOME=/home/game and no
    // XDG_DATA_HOME the result is /home/game/.local/share/varnel/zentrope/server; without HOME
    // either, it starts at the current folder.
    return (data && *data ? Path(data) : Path(home ? home : ".") / ".local/share") / "varnel/zentrope/server";
}

void ParseListen(const std::string& text, ServerOptions& options) {
    const std::vector<std::string> pieces = Split(text, ':');
    options.host = pieces.front();
    // Every unusable port becomes -1, which the range check below refuses, while 0 passes and asks
    // for a free port. The text must split into exactly two pieces, so an IPv6 address such as
    // "[::1]:7340" is refused for its extra colons.
    options.port = pieces.size() == 2 ? ParseInt(pieces.back()).value_or(-1) : -1;
    if (options.host.empty() || options.port < 0 || options.port > kHighestPort)
        throw UsageError("--listen takes HOST:PORT.");
}

// Reads the words from left to right, so the last of several equal options wins. A command and its
// options may come in either order.
Command Parse(std::span<char*> arguments) {
    Command command;
    ServerOptions& options = command.options;
    options.dataFolder = DefaultDataFolder();
    options.port = kDefaultPort;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string word = *next++;
        // Takes the word after the option, whatever it looks like, even one that starts with
        // dashes. It captures the iterator by reference, so the loop carries on behind the value.
        const auto value = [&]() -> std::string {
            if (next == arguments.end()) throw UsageError(word + " needs a value.");
            return *next++;
        };
        if (word == "add-account") {
            command.newAccount = value();
        } else if (word == "--tag") {
            command.tag = value();
        } else if (word == "--data-dir") {
            options.dataFolder = value();
        } else if (word == "--listen") {
            ParseListen(value(), options);
        } else if (word == "--room-port") {
            options.advertisedRoomPort = ParseInt(value()).value_or(-1);
            // Unlike the port of --listen, 0 is refused here: this number is handed to players as
            // it stands, so it has to be a real port.
            if (options.advertisedRoomPort <= 0 || options.advertisedRoomPort > kHighestPort)
                throw UsageError("--room-port takes a port.");
        } else if (word == "--multiplayer") {
            ParseMultiplayer(value(), options.availability);
        } else if (word == "--multiplayer-message") {
            options.availability.message = value();
        } else if (word == "--no-cooperative") {
            options.availability.cooperative = false;
        } else if (word == "--queue") {
            ParseQueue(value(), options.availability);
        } else if (word == "--certificate") {
            options.certificate = value();
        } else if (word == "--key") {
            options.privateKey = value();
        } else if (word == "--packages") {
            options.packageFolder = value();
        } else if (word == "--help") {
            // Parsing goes on after --help and --version, so a wrong argument further along still
            // ends in a UsageError.
            command.printOnly = kUsage;
        } else if (word == "--version") {
            command.printOnly = kGameVersion.ToString() + "\n";
        } else {
            throw UsageError("Unknown argument " + word + ".");
        }
    }
    // Checked after the loop because the two options may come in either order. Both empty is fine
    // and means no certificate was given.
    if (options.certificate.empty() != options.privateKey.empty())
        throw UsageError("--certificate and --key go together.");
    return command;
}

/// A terminal does not show what is typed.
std::string ReadPassword() {
    termios shown{};
    // This fails when standard input is a pipe or a file. The password is then read without a
    // prompt and without touching any terminal settings.
    const bool isTerminal = tcgetattr(STDIN_FILENO, &shown) == 0;
    if (isTerminal) {
        termios hidden = shown;
        // ECHONL still shows the newline that ends the password, so that later output starts on a
        // line of its own.
        hidden.c_lflag = (hidden.c_lflag & ~ECHO) | ECHONL;
        tcsetattr(STDIN_FILENO, TCSANOW, &hidden);
        // The prompt goes to standard error, which keeps standard output for the result.
        std::cerr << "Password: ";
    }
    std::string password;
    std::getline(std::cin, password);
    // Restored before the check for an empty password, since its exception would otherwise leave
    // the user's terminal without echo.
    if (isTerminal) tcsetattr(STDIN_FILENO, TCSANOW, &shown);
    if (password.empty()) throw std::runtime_error("The password must not be empty.");
    return password;
}

void AddAccount(const Path& dataFolder, const std::string& name, const std::string& tag) {
    // The password is read before the database is opened, so an empty one ends the command without
    // touching the data folder. Only the digest is passed on to Accounts.
    const std::string digest = wire::PasswordDigest(ReadPassword());
    Database database(dataFolder);
    Accounts(database).Add(name, AccountKind::Own, digest, tag);
    std::cout << "Added the account " << name << ".\n";
}

// Takes the options by value because it fills in the package folder when none was given.
void Serve(ServerOptions options) {
    if (options.packageFolder.empty()) options.packageFolder = Content::Folder() / "packages";
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGTERM);
    sigaddset(&endings, SIGINT);
    // New threads inherit the mask of the thread that creates them, which is why this has to come
    // before the Server is constructed.
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    // Lives until this function returns, so its destructor runs once the wait below is over. The
    // addresses are asked of the server and not of the options, where port 0 may still stand.
    const Server server(options);
    // In one write, for a reader that takes the first line and goes.
    std::cout << "listening on " << server.BaseAddress() << "\nrooms on UDP port " << server.RoomPort() << '\n'
              << std::flush;
    int received = 0;
    // Sleeps until one of the two signals is pending and takes it off the queue. Which one it was
    // makes no difference.
    sigwait(&endings, &received);
}

int Run(std::span<char*> arguments) {
    try {
        const Command command = Parse(arguments);
        if (!command.printOnly.empty()) {
            std::cout << command.printOnly;
        } else if (command.newAccount) {
            AddAccount(command.options.dataFolder, *command.newAccount, command.tag);
        } else {
            Serve(command.options);
        }
        return EXIT_SUCCESS;
    } catch (const UsageError& error) {
        // This handler must stay above the general one, which would also match a UsageError and
        // return the other status.
        LogError(format("zentrope-server: {} See --help.", error.what()));
        return kUsageFailure;
    } catch (const std::exception& error) {
        LogError(format("zentrope-server: {}", error.what()));
        return EXIT_FAILURE;
    }
}

}  // namespace
}  // namespace zt::server

int main(int count, char** arguments) {
    // Drops the program's own name, so that Parse sees nothing but arguments.
    return zt::server::Run(std::span(arguments, count).subspan(1));
}
