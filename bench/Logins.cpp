/*
 * Times whole logins, one after another, while 1,000 unfinished requests hold connections and four
 * threads keep sending wrong passwords. `MeasureLogins` adds the account, starts the server on the
 * same folder and sets up that load before the first login, then reports the slowest in seconds.
 * The guessers share the flag `done`, which has to be set before anything waits for them.
 */
#include <algorithm>
#include <atomic>
#include <future>

#include <nlohmann/json.hpp>

#include "Figures.h"
#include "engine/base/Strings.h"
#include "server/Accounts.h"
#include "server/Server.h"
#include "support/Loopback.h"
#include "wire/Secrets.h"

namespace zt::bench {
namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;

constexpr int kSlowCallers = 1000;
constexpr int kSlowCallersPerAddress = 10;
constexpr int kGuessers = 4;
constexpr int kLogins = 20;
constexpr const char* kOwner = "Mira";
constexpr const char* kPassword = "open sesame";

/// A login as the game makes it: a voucher for the password, then a session for the voucher.
bool LogIn(const std::string& server) {
    const std::string login =
        Call(server, "127.0.0.1",
             GetRequest(format("loginAccount?username={}&hash={}", kOwner, wire::PasswordDigest(kPassword))));
    // Parsing without exceptions turns a malformed body into a discarded value that contains
    // nothing, so a bad answer makes the login fail rather than throw.
    const json voucher = json::parse(BodyOf(login), nullptr, false);
    if (StatusOf(login) != 200 || !voucher.contains("toSessionCreate")) return false;
    const json body = {{"credentials", voucher["toSessionCreate"]}};
    return StatusOf(Call(server, "127.0.0.1", PostRequest("createSession", body.dump()))) == 200;
}

}  // namespace

void MeasureLogins() {
    const TemporaryFolder folder;
    {
        server::Database database(folder.Location());
        server::Accounts(database).Add(kOwner, server::AccountKind::Own, wire::PasswordDigest(kPassword));
    }
    const server::Server server({.dataFolder = folder.Location()});
    const std::string& address = server.BaseAddress();

    // Each stops in the middle of its headers, and holds its connection until the server drops it.
    std::vector<LoopbackCaller> slow;
    for (int index = 0; index < kSlowCallers; ++index) {
        const int host = 2 + index / kSlowCallersPerAddress;
        slow.emplace_back(address, format("127.0.{}.{}", 1 + host / 250, host % 250));
        slow.back().Send("GET /_functions/latestVersion HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ");
    }

    std::atomic<bool> done = false;
    // Declared after `done`, so destroyed before it: the future of an async thread waits for that
    // thread, which reads the flag by reference.
    std::vector<std::future<void>> guessers;
    for (int index = 0; index < kGuessers; ++index) {
        guessers.push_back(std::async(std::launch::async, [&, from = format("127.0.200.{}", index + 1)] {
            const std::string guess =
                GetRequest(format("loginAccount?username={}&hash={}", kOwner, wire::PasswordDigest("guess")));
            while (!done) Call(address, from, guess);
        }));
    }

    double slowest = 0;
    for (int login = 0; login < kLogins; ++login) {
        const auto start = Clock::now();
        const bool succeeded = LogIn(address);
        slowest = std::max(slowest, std::chrono::duration<double>(Clock::now() - start).count());
        if (!succeeded) {
            // Without this the throw would hang, as unwinding waits for guessers that loop until
            // the flag is set.
            done = true;
            throw std::runtime_error("An honest login failed.");
        }
    }
    done = true;
    // Also rethrows here whatever a guesser's call threw, before a figure is reported.
    for (auto& guesser : guessers) guesser.get();
    Report("login_under_attack_s", slowest);
}

}  // namespace zt::bench
