/*
 * Signs an account in against a running test server and follows it through to the sign-out. SignIn
 * writes a session to the settings and hands it to AccountManager, whose static members then
 * change as the answers come in. The tests wait on those members instead of on the requests.
 * Because that state is shared between sign-ins, a test waits for one to end before it starts the
 * next.
 */
#include <csignal>

#include <nlohmann/json.hpp>

#include "engine/base/Strings.h"
#include "game/core/CoinSaveSystem.h"
#include "game/core/Settings.h"
#include "game/online/AccountManager.h"
#include "game/online/Backend.h"
#include "game/online/GameJoltManager.h"
#include "server/Database.h"
#include "support/OnlineStage.h"

namespace zt {
namespace {

using testing::HasSubstr;
using testing::Not;

class AccountManagerTest : public OnlineStage {
protected:
    AccountManagerTest() { Show(R"(<Object name="Account Manager"><AccountManager/></Object>)"); }

    /// As the login screen does it.
    static void SignIn(const std::string& session) {
        Settings::SetString("Account", "mira");
        Settings::SetString("AccountSession", session);
        AccountManager::SetData("mira", session);
    }

    // Both the session in memory and the stored one must be gone, so a sign-out that clears just
    // one of them does not count.
    bool AwaitSignOut() {
        return Await([] { return AccountManager::sessionId.empty() && !Settings::HasKey("AccountSession"); });
    }
    bool AwaitPicture() {
        return Await([] { return static_cast<bool>(AccountManager::userProfile); });
    }
    std::string Failures() { return Join(TakeFailures(), "\n"); }
};

TEST_F(AccountManagerTest, ASessionCarriesPictureCoinsAndTrophiesUntilLogout) {
    const std::string session = server.NewGameServiceSession("Mira");
    SignIn(session);
    ASSERT_TRUE(AwaitPicture());
    // SignIn passed "mira", so the capital shows that the name now comes from the account on the
    // server.
    EXPECT_EQ(AccountManager::userName, "Mira");
    ASSERT_TRUE(Await([] {
        return GameJoltManager::Instance->Session && GameJoltManager::Instance->NextSessionPing > 1;
    })) << "opened, and pinged once";

    bool synced = false;
    // The saves end at 800 and the purchase takes 100 off, hence the 700 passed as the new
    // balance.
    for (const int balance : {600, 700, 800}) CoinSaveSystem::Save(balance, true);
    CoinSaveSystem::SaveViaShop(700, 100, [&] { synced = true; });
    ASSERT_TRUE(Await([&] { return synced; }));
    // Saved with false, the 5 stays on the device; loading 700 below shows that the account's
    // balance has replaced it.
    CoinSaveSystem::Save(5, false);
    server.AddAccount("Odo", "password");
    AccountManager::GetProfilePicture("Odo");
    ASSERT_TRUE(Await([] {
        return AccountManager::LatestGotProfilePicture && AccountManager::coins >= 0 &&
               !CoinSaveSystem::HasUnsentChanges();
    }));
    EXPECT_EQ(CoinSaveSystem::Load(), 700);

    nlohmann::json list;
    GameJoltManager::Achieve("42");
    // The trophy must have arrived before the list is requested, or the list could be answered
    // first and come back empty.
    WebRequest::WaitForAll(10);
    GameJoltManager::Achievements([&](const nlohmann::json& answer) { list = answer; });
    ASSERT_TRUE(Await([&] { return !list.is_null(); }));
    EXPECT_EQ(list["trophies"], R"([{"id":"42"}])"_json);

    AccountManager::LogoutSession();
    ASSERT_TRUE(AwaitSignOut());
    EXPECT_FALSE(GameJoltManager::Instance);
    // The 401 shows that the session has ended on the server too, not just on the device.
    EXPECT_EQ(Complete(Backend::Get("validateSession", {{"id", session}})).Status(), 401);
}

TEST_F(AccountManagerTest, ABusyBackendGetsExactlyOneMoreTry) {
    const std::string session = server.NewSession("Mira");
    server::Database rival(server.DataFolder());
    int retries = 0;
    const Subscription watching = Log::Written().Subscribe(
        [&](const Log::Entry& entry) { retries += Contains(entry.message, "Re-trying one more time"); });

    // This takes the database's write lock and holds it until the rollback, so the first sign-in
    // finds it busy on both tries.
    rival.Run("BEGIN IMMEDIATE");
    SignIn(session);
    ASSERT_TRUE(AwaitSignOut());
    EXPECT_EQ(retries, 1);
    EXPECT_THAT(Failures(), HasSubstr("Session could not be validated: Servers are too busy!"));

    SignIn(session);
    // The count of 2 is one retry from each sign-in. Releasing the lock at this point lets the
    // first try fail and the second succeed.
    ASSERT_TRUE(Await([&] { return retries == 2; }));
    rival.Run("ROLLBACK");
    EXPECT_TRUE(AwaitPicture());
}

TEST_F(AccountManagerTest, FailuresAreReportedWithoutTheSession) {
    SignIn("forged");
    ASSERT_TRUE(AwaitSignOut());
    EXPECT_THAT(Failures(), HasSubstr("Session could not be validated: Session does not exist"));

    const std::string session = server.NewSession("Mira");
    SignIn(session);
    ASSERT_TRUE(AwaitPicture());
    server.Stop(SIGTERM);
    bool completed = false;
    // The callback runs after a failure as well, so it tells that the attempt is over and the log
    // tells how it went.
    AccountManager::SetCoins(9, [&] { completed = true; });
    ASSERT_TRUE(Await([&] { return completed; }));
    EXPECT_THAT(Failures(), HasSubstr("Coins could not be synced"));

    AccountManager::LogoutSession();
    ASSERT_TRUE(AwaitSignOut());
    // The failed request names its address, in which the session must appear as asterisks.
    EXPECT_THAT(Failures(),
                AllOf(HasSubstr("Unable to connect to"), HasSubstr("deleteSession/***"), Not(HasSubstr(session))));
}

}  // namespace
}  // namespace zt
