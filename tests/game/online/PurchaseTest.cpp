#include <csignal>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/Strings.h"
#include "game/core/CoinSaveSystem.h"
#include "game/core/Settings.h"
#include "game/online/AccountManager.h"
#include "game/online/Backend.h"
#include "support/OnlineStage.h"

namespace zt {
namespace {

/// A port that was free a moment ago, so that the server can come back where the game expects it.
std::string FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    socklen_t size = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), size);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    close(probe);
    return std::to_string(ntohs(address.sin_port));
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

TEST_F(PurchaseTest, APurchaseWhileTheBackendIsDownCompletesAndIsSpentOnceItReturns) {
    // Another device has added to the balance that this one last saw.
    bool written = false;
    AccountManager::SetCoins(700, [&] { written = true; });
    ASSERT_TRUE(Await([&] { return written; }));
    server.Stop(SIGKILL);
    bool completed = false;
    CoinSaveSystem::SaveViaShop(400, 100, [&] { completed = true; });
    ASSERT_TRUE(Await([&] { return completed; }));
    EXPECT_TRUE(AccountManager::HasCoinWritesPending()) << "a balance polled now would undo the purchase";
    EXPECT_THAT(Join(TakeFailures(), "\n"), testing::HasSubstr("The purchase could not be synced"));

    server.Start();
    ASSERT_TRUE(Await([] { return !AccountManager::HasCoinWritesPending(); }));
    EXPECT_EQ(Complete(Backend::Get("coins/get", {{"id", session}})).Text(), "600") << "spent, not overwritten";
    EXPECT_EQ(CoinSaveSystem::Load(), 400);
    TakeFailures();
}

}  // namespace
}  // namespace zt
