#include <csignal>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/Error.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "game/core/CoinSaveSystem.h"
#include "game/core/Settings.h"
#include "game/online/AccountManager.h"
#include "game/online/Backend.h"
#include "server/Server.h"
#include "support/OnlineStage.h"

namespace zt {
namespace {

/// Whether a socket of that kind could take the port now.
bool IsFree(int kind, int port) {
    const int probe = socket(AF_INET, kind, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    const bool free = bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return free;
}

/// A port that was free a moment ago with the UDP ports of the rooms above it, so that the server can come back where
/// the game expects it. It is sought below the range that the system hands out to other sockets, since any of the
/// clients of a test beside this one could take a port of that range between the server's stop and start.
std::string FreePort() {
    constexpr int kLowest = 20000;
    constexpr int kBelowHandedOut = 32000;
    const int roomPorts = server::ServerOptions{}.roomThreads;
    for (int tries = 0; tries < 1000; ++tries) {
        const int port = kLowest + Random::Int(0, (kBelowHandedOut - kLowest) / roomPorts) * roomPorts;
        bool free = IsFree(SOCK_STREAM, port);
        for (int room = 0; free && room < roomPorts; ++room) free = IsFree(SOCK_DGRAM, port + room);
        if (free) return std::to_string(port);
    }
    throw Error("No port is free.");
}

class PurchaseTest : public OnlineStage {
protected:
    PurchaseTest() : OnlineStage({"--listen", "127.0.0.1:" + FreePort()}) {
        Show(R"(<Object name="Account Manager"><AccountManager/></Object>)");
        session = server.NewSession("Mira");
        Settings::SetString("Account", "Mira");
        Settings::SetString("AccountSession", session);
        AccountManager::SetData("Mira", session);
    }

    std::string session;
};

TEST_F(PurchaseTest, APurchaseMadeWhileTheBackendIsDownOutlivesTheGameAndIsSpentOnce) {
    // Another device has added to the balance that this one last saw.
    bool written = false;
    AccountManager::SetCoins(700, [&] { written = true; });
    ASSERT_TRUE(Await([&] { return written; }));
    server.Stop(SIGKILL);
    bool completed = false;
    CoinSaveSystem::SaveViaShop(400, 100, [&] { completed = true; });
    const std::string stored = ReadFile(dataFolder.Location() / "preferences.json").value_or("");
    EXPECT_THAT(stored, testing::HasSubstr(R"(\"change\":-100)")) << "on the disk before it is shown";
    ASSERT_TRUE(Await([&] { return completed; }));
    EXPECT_EQ(CoinSaveSystem::Load(), 400);
    EXPECT_TRUE(CoinSaveSystem::HasUnsentChanges()) << "a balance polled now would undo the purchase";

    // The game ends before the purchase is sent again, and the backend comes back before the next launch.
    Restart();
    server.Start();
    Show(R"(<Object name="Account Manager"><AccountManager/></Object>)");
    EXPECT_EQ(CoinSaveSystem::Load(), 400);
    AccountManager::SetData_LoadingManager("Mira", session);
    ASSERT_TRUE(Await([] { return !CoinSaveSystem::HasUnsentChanges(); }));
    EXPECT_EQ(Complete(Backend::Get("coins/get", {{"id", session}})).Text(), "600") << "spent, not overwritten";
    EXPECT_EQ(CoinSaveSystem::Load(), 600) << "the account's balance, with what the other device added";
    TakeFailures();
}

TEST_F(PurchaseTest, ABalanceOfExactly500IsTheAccountsLikeAnyOther) {
    CoinSaveSystem::Save(600, true);
    CoinSaveSystem::SaveViaShop(500, 100, {});
    ASSERT_TRUE(Await([] { return !CoinSaveSystem::HasUnsentChanges(); }));
    CoinSaveSystem::Save(900, false);  // as an older version left it
    server.AddAccount("Odo", "password");
    AccountManager::GetProfilePicture("Odo");
    ASSERT_TRUE(Await([] { return CoinSaveSystem::Load() == 500; }));
    EXPECT_EQ(Complete(Backend::Get("coins/get", {{"id", session}})).Text(), "500");
}

}  // namespace
}  // namespace zt
