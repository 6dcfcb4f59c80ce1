/*
 * Feeds made-up argument lists to the command line and checks which server address comes out, or
 * that a usage error is thrown.
 */
#include <gtest/gtest.h>

#include "engine/app/CommandLine.h"

namespace zt {
namespace {

std::string ServerFrom(std::vector<std::string> words) {
    // The program's name goes first, as in a real argument list. The pointers gathered below lead
    // into these strings, so the list must not change once they are taken.
    words.insert(words.begin(), "zentrope");
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    CommandLine line(static_cast<int>(arguments.size()), arguments.data());
    return line.TakeServer();
}

TEST(CommandLine, AServerIsReachedAtItsFunctionsWhetherItsSiteOrTheirAddressIsGiven) {
    const struct {
        const char* given;
        const char* reached;
    } cases[] = {
        {"http://127.0.0.1:7340/_functions/", "http://127.0.0.1:7340/_functions/"},
        {"http://127.0.0.1:7340/_functions", "http://127.0.0.1:7340/_functions/"},
        {"https://school.example:7340", "https://school.example:7340/_functions/"},
        {"https://school.example:7340/", "https://school.example:7340/_functions/"},
        {"https://school.example/zentrope/_functions/", "https://school.example/zentrope/_functions/"},
    };
    // A bare site gets the functions' path added, while an address that already ends in it gains
    // at most the closing slash.
    for (const auto& [given, reached] : cases) EXPECT_EQ(ServerFrom({"--server", given}), reached) << given;
    EXPECT_EQ(ServerFrom({}), "");
}

TEST(CommandLine, AServerThatIsNoWebAddressOrHasNoValueIsAUsageFault) {
    // The first has a host and port but no scheme; the second ends before its value.
    EXPECT_THROW(ServerFrom({"--server", "school.example:7340"}), UsageError);
    EXPECT_THROW(ServerFrom({"--server"}), UsageError);
}

}  // namespace
}  // namespace zt
