#include <gmock/gmock.h>

#include "engine/base/Strings.h"
#include "support/Loopback.h"
#include "support/TestServer.h"
#include "wire/Secrets.h"

namespace zt {
namespace {

using namespace std::chrono_literals;

class HostileCallersTest : public testing::Test {
protected:
    /// Each from an address of its own, as the server limits each address.
    std::vector<LoopbackCaller> Callers(int count, int firstAddress) {
        std::vector<LoopbackCaller> callers;
        for (int i = 0; i < count; ++i) {
            callers.emplace_back(server.Address(),
                                 format("127.0.{}.{}", 1 + (firstAddress + i) / 250, 1 + (firstAddress + i) % 250));
        }
        return callers;
    }
    int LoginFrom(const std::string& from, const std::string& password) {
        return StatusOfGet(server.Address(), from,
                           format("loginAccount?username=Mira&hash={}", wire::PasswordDigest(password)));
    }

    TestServer server;
};

TEST_F(HostileCallersTest, CallersThatStallHoldNoWorker) {
    server.AddAccount("Mira", TestServer::kSecret);
    std::vector<LoopbackCaller> stalled = Callers(200, 0);
    for (std::size_t i = 0; i < stalled.size(); ++i) {
        // Half stop within the headers, half within a declared body.
        stalled[i].Send(i % 2 == 0 ? "GET /_functions/latestVersion HTTP/1.1\r\nHost: 127"
                                   : "POST /_functions/createSession HTTP/1.1\r\nContent-Length: 40\r\n\r\n{\"cre");
    }
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(LoginFrom("127.0.0.1", TestServer::kSecret), 200);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

TEST_F(HostileCallersTest, ATricklingCallerIsDroppedAtTheDeadline) {
    std::vector<LoopbackCaller> tricklers = Callers(2, 0);
    const std::string request = GetRequest("latestVersion");
    const std::string body =
        "POST /_functions/createSession HTTP/1.1\r\nContent-Length: 40\r\n\r\n" + std::string(40, ' ');
    std::array<bool, 2> dropped{};
    // A byte a second is never idle for long, but does not finish within the deadline either.
    for (std::size_t sent = 0; sent < body.size() && !(dropped[0] && dropped[1]); ++sent) {
        dropped[0] = dropped[0] || !tricklers[0].Send(request.substr(sent % (request.size() - 2), 1));
        dropped[1] = dropped[1] || !tricklers[1].Send(body.substr(sent, 1));
        for (std::size_t i = 0; i < tricklers.size(); ++i) dropped[i] = dropped[i] || tricklers[i].IsClosedWithin(1s);
        ASSERT_LT(sent, 15U) << "still open after 15 s";
    }
    EXPECT_TRUE(dropped[0] && dropped[1]);
}

TEST_F(HostileCallersTest, AnAddressHoldsOnlySoManyConnections) {
    constexpr int kAllowed = 64;
    std::vector<LoopbackCaller> held;
    for (int i = 0; i < kAllowed; ++i) held.emplace_back(server.Address(), "127.0.9.9");
    for (LoopbackCaller& caller : held) EXPECT_FALSE(caller.IsClosedWithin(10ms));
    LoopbackCaller extra(server.Address(), "127.0.9.9");
    EXPECT_TRUE(extra.IsClosedWithin(1s));
    EXPECT_EQ(StatusOfGet(server.Address(), "127.0.9.10", "latestVersion"), 200);
}

TEST_F(HostileCallersTest, GuessersAreSlowedWhileTheOwnerLogsIn) {
    server.AddAccount("Mira", TestServer::kSecret);
    constexpr int kFreeFailures = 5;
    for (int i = 0; i < kFreeFailures; ++i) EXPECT_EQ(LoginFrom("127.0.0.2", "guess"), 401);
    EXPECT_EQ(LoginFrom("127.0.0.2", "guess"), 429);
    EXPECT_EQ(LoginFrom("127.0.0.2", TestServer::kSecret), 429) << "not even checked";
    EXPECT_EQ(LoginFrom("127.0.0.1", TestServer::kSecret), 200);

    // A second guesser wears out the account's own allowance, and after that a new one gets a single guess.
    for (int i = 0; i < kFreeFailures; ++i) EXPECT_EQ(LoginFrom("127.0.0.3", "guess"), 401);
    EXPECT_EQ(LoginFrom("127.0.0.5", "guess"), 401);
    EXPECT_EQ(LoginFrom("127.0.0.5", TestServer::kSecret), 429);
    EXPECT_EQ(LoginFrom("127.0.0.6", TestServer::kSecret), 200) << "an address without failures";
    EXPECT_EQ(LoginFrom("127.0.0.1", TestServer::kSecret), 200);
}

}  // namespace
}  // namespace zt
