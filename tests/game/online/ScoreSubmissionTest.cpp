/*
 * Submits scores as a signed-in player and reads the tables back from the backend, so that what
 * was stored is checked and not what the game believes it sent. A submission raises
 * IsSubmittingLeaderboard until it is over, and the flag has to fall before a table is read. The
 * last test covers scores that could not be sent and end up in the log.
 */
#include <nlohmann/json.hpp>

#include "engine/base/Strings.h"
#include "game/core/Settings.h"
#include "game/online/AccountManager.h"
#include "game/online/Backend.h"
#include "support/OnlineStage.h"

namespace zt {
namespace {

using nlohmann::json;

class ScoreSubmissionTest : public OnlineStage {
protected:
    ScoreSubmissionTest() {
        Show(R"(<Object name="Account Manager"><AccountManager/></Object>)");
        const std::string session = server.NewSession("Mira");
        Settings::SetString("Account", "Mira");
        Settings::SetString("AccountSession", session);
        AccountManager::SetData("Mira", session);
    }
    json Table(const std::string& table) {
        return json::parse(Complete(Backend::Get("GameJolt/Scoreboard/View", {{"table", table}})).Text())["scores"];
    }
};

TEST_F(ScoreSubmissionTest, TheBodyKeepsItsOrderAndItsDecimalPoint) {
    // The fields keep the order in which they are given, where a plain json object would sort them
    // by key and put math first. The quotes inside the scene's name must be escaped for the body
    // to parse.
    EXPECT_EQ(AccountManager::TransformData({{"scene", "School \"B\""}, {"time", 12.5f}, {"math", true}, {"n", 3}}),
              R"({"scene":"School \"B\"","time":12.5,"math":true,"n":3})");
}

TEST_F(ScoreSubmissionTest, AScoreReachesItsTableOnceAndASecondOnTheWayIsDropped) {
    AccountManager::SubmitCampingScore(40, 12.5f);
    // The first submission is still on its way here. The single row of 40 below shows that the 90
    // neither replaced it nor waited its turn.
    AccountManager::SubmitCampingScore(90, 1);
    EXPECT_TRUE(AccountManager::IsSubmittingLeaderboard);
    ASSERT_TRUE(Await([] { return !AccountManager::IsSubmittingLeaderboard; }));
    const json scores = Table("camping");
    ASSERT_EQ(scores.size(), 1U);
    EXPECT_EQ(scores[0]["score"], "40");
    EXPECT_EQ(scores[0]["user"], "Mira");
    EXPECT_THAT(scores[0]["extra_data"].get<std::string>(), testing::HasSubstr("12.5 s left on "));
    EXPECT_EQ(Join(TakeFailures(), "\n"), "");
}

TEST_F(ScoreSubmissionTest, NothingIsSentWhileStatsAreOff) {
    Settings::SetBool("AllowLeaderboardStats", false);
    AccountManager::SubmitFarmScore(31.25f, 2);
    // There is no event to wait for when nothing is sent, so some frames pass to let a submission
    // show itself if one were to start.
    for (int frame = 0; frame < 30; ++frame) Step();
    EXPECT_FALSE(AccountManager::IsSubmittingLeaderboard);
    EXPECT_TRUE(Table("maze").empty());
}

TEST_F(ScoreSubmissionTest, AnUnsentScoreIsLoggedOnceWithItsTimeAndAccount) {
    AccountManager::ReportUnsentScores("BEST=31.25\nMAZE ID=2");
    Step();
    const std::vector<std::string> errors = TakeFailures();
    ASSERT_EQ(errors.size(), 1);
    const std::string_view intro = "There was no account instance available to sync scores.";
    // The last place where the intro occurs is also the very start, so it occurs exactly once.
    EXPECT_TRUE(errors[0].starts_with(intro) && errors[0].rfind(intro) == 0) << errors[0];
    // The text stops at WHEN= because the time after it differs from run to run.
    EXPECT_THAT(errors[0], testing::HasSubstr("Oskaro:\nBEST=31.25\nMAZE ID=2\nWHEN="));
    EXPECT_THAT(errors[0], testing::EndsWith("\nUSER=Mira"));
}

}  // namespace
}  // namespace zt
