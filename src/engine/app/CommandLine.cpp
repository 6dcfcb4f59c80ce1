/*
 * Takes known options out of the list of words one by one, so that whatever is left was not
 * understood. TakeRest must therefore come after the other calls. RunProgram puts this around a
 * whole program and turns exceptions into exit codes: 2 with the usage for a wrong command line,
 * EXIT_FAILURE for other errors.
 */
#include "engine/app/CommandLine.h"

#include <algorithm>
#include <iostream>

#include "engine/app/Signals.h"
#include "engine/base/Strings.h"
#include "engine/base/Version.h"
#include "wire/Names.h"

namespace zt {

bool CommandLine::TakeFlag(std::string_view option) {
    // Removes repeats of the flag as well, so giving it twice is no error.
    return std::erase(words, option) > 0;
}

std::optional<std::string> CommandLine::TakeValue(std::string_view option) {
    const auto found = std::ranges::find(words, option);
    if (found == words.end()) return std::nullopt;
    if (found + 1 == words.end()) throw UsageError(format("{} needs a value.", option));
    // Copied out before both words are erased. Only the first pair goes, so a repeated option is
    // left for TakeRest to refuse.
    std::string value = found[1];
    words.erase(found, found + 2);
    return value;
}

std::string CommandLine::TakeServer() {
    const auto address = TakeValue("--server");
    if (!address) return "";
    if (!address->starts_with("http://") && !address->starts_with("https://")) {
        throw UsageError("A server's address starts with http:// or https://.");
    }
    std::string server = address->ends_with('/') ? *address : *address + '/';
    // The server prints its functions' address; its site alone, as a player may give it, means the same.
    const size_t path = server.find('/', server.find("//") + 2);
    // The search began behind the scheme's "//", so a slash found at the very end means that the
    // address has no path of its own.
    if (path == server.size() - 1) server += wire::kFunctionsPath;
    return server;
}

std::string CommandLine::TakeRest() {
    for (const std::string& word : words) {
        // A single word is refused only if it starts with a dash; of several, the first is refused
        // whatever it is.
        if (word.starts_with('-') || words.size() > 1) throw UsageError(format("{} is not understood.", word));
    }
    return words.empty() ? "" : words.front();
}

int RunProgram(int count, char** arguments, std::string_view usage, int (*run)(CommandLine&)) {
    Signals::Begin();
    try {
        CommandLine line(count, arguments);
        if (line.TakeFlag("--help")) {
            std::cout << usage;
        } else if (line.TakeFlag("--version")) {
            std::cout << kGameVersion.ToString() << '\n';
        } else {
            return run(line);
        }
        return EXIT_SUCCESS;
    } catch (const UsageError& error) {
        std::cerr << error.what() << '\n' << usage;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace zt
