/*
 * Drives a real server process over HTTP to check that coins, shop offers and score tables stay
 * right when requests overlap, repeat, come out of order or are cut off. Spend and Change hand
 * back requests that have not been started, so a test can send many at once, while Get and Submit
 * wait for the answer. Two sessions under one name stand for two devices on one account. The
 * expected balances are worked out from the 500 coins a new account holds.
 */
#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/base/Strings.h"
#include "support/TestServer.h"
#include "wire/Secrets.h"

namespace zt {
namespace {

using nlohmann::json;

class ShopAndScoresTest : public testing::Test {
protected:
    WebRequest Get(const std::string& path) { return Complete(WebRequest::Get(server.Address() + path)); }
    // Parsing throws on a body that is not JSON, which fails the test that asked for it.
    static json Record(const WebRequest& request) { return json::parse(request.Text()); }
    // The balance field is a fixed 0 and the tests still expect other balances, so it is the price
    // and the purchase id that must count. Sending the same id again must not spend again.
    WebRequest Spend(const std::string& session, int price, const std::string& purchase) {
        return WebRequest::Put(
            server.Address() + "coins/set",
            json{{"coins", 0}, {"spent", price}, {"purchase", purchase}, {"sessionId", session}}.dump());
    }
    // A positive change earns and a negative one spends. The id is what lets the server know a
    // repeat.
    WebRequest Change(const std::string& session, const std::string& id, int change) {
        return WebRequest::Put(server.Address() + "coins/set",
                               json{{"coins", 0}, {"change", change}, {"changeId", id}, {"sessionId", session}}.dump());
    }
    WebRequest Submit(const std::string& session, const std::string& table, const json& run) {
        return Complete(WebRequest::Post(
            server.Address() + format("GameJolt/Scoreboard/Add?sessionId={}&table={}", session, table), run.dump()));
    }

    // Each test gets a fixture of its own, and with it a server process of its own.
    TestServer server;
};

TEST_F(ShopAndScoresTest, PurchasesFromTwoDevicesSpendExactlyTheirSum) {
    const std::string phone = server.NewSession("Mira");
    const std::string laptop = server.NewSession("Mira");
    constexpr int kPurchases = 50;
    constexpr int kPrice = 7;
    std::vector<WebRequest> purchases;
    for (int i = 0; i < kPurchases; ++i)
        purchases.push_back(Spend(i % 2 == 0 ? phone : laptop, kPrice, format("p{}", i)));
    // All are started before any is waited for, so that purchases from both sessions overlap in
    // the server.
    for (WebRequest& purchase : purchases) purchase.Start();
    while (!std::ranges::all_of(purchases, &WebRequest::IsDone)) WebRequest::WaitForAll(0.01f);
    for (const WebRequest& purchase : purchases) EXPECT_EQ(purchase.Status(), 200) << purchase.Text();
    // 50 purchases at 7 cost 350, and 500 - 350 = 150. A lost update would leave more.
    EXPECT_EQ(Get("coins/get?id=" + laptop).Text(), "150");

    // The laptop bought p3, as 3 is odd, and the phone repeats it: purchase ids belong to the
    // account, not to the session.
    EXPECT_EQ(Complete(Spend(phone, kPrice, "p3")).Text(), "150") << "sent again, spent once";
    // One coin more than the balance, under an id not used before (the loop ended at p49), so only
    // the price can be the reason for the refusal.
    const WebRequest tooDear = Complete(Spend(laptop, 151, "p50"));
    EXPECT_EQ(tooDear.Status(), 400);
    EXPECT_EQ(Record(tooDear)["message"], "Not enough coins.");
    EXPECT_EQ(Get("coins/get?id=" + phone).Text(), "150");
}

TEST_F(ShopAndScoresTest, EachChangeIsAppliedOnceWhateverOrderItComesIn) {
    const std::string phone = server.NewSession("Mira");
    const std::string laptop = server.NewSession("Mira");
    // Sends a whole balance with no change id, unlike Spend and Change.
    const auto whole = [&](const std::string& session, int coins) {
        return Complete(
            WebRequest::Put(server.Address() + "coins/set", json{{"coins", coins}, {"sessionId", session}}.dump()));
    };
    struct Case {
        const std::string* device;
        std::string id;
        int change;
        int status;
        std::string balance;
        const char* why;
    };
    // The order matters, as each balance builds on the one before: 500 + 100 = 600, the repeat
    // adds nothing, 600 - 38 = 562, 562 - 62 = 500. Refused changes leave the balance as it was.
    const Case cases[] = {
        {&phone, "prize", 100, 200, "600", "paid"},
        {&laptop, "prize", 100, 200, "600", "sent again from another device, paid once"},
        {&laptop, "door", -38, 200, "562", "spent"},
        {&phone, "prize", 100, 200, "562", "an old change sent after a later one"},
        {&phone, "boots", -563, 400, "562", "more than the account holds"},
        {&phone, "pencil", -62, 200, "500", "spent to exactly the first balance"},
        {&phone, "hoard", std::numeric_limits<int>::max(), 400, "500", "more than a balance can hold"},
        {&phone, "", 5, 400, "500", "no id"},
        {&phone, std::string(65, 'x'), 5, 400, "500", "too long an id"},
    };
    for (const Case& each : cases) {
        const WebRequest answer = Complete(Change(*each.device, each.id, each.change));
        EXPECT_EQ(answer.Status(), each.status) << each.why;
        // The balance is read through the phone's session whichever device sent the change, so
        // both must see one account.
        EXPECT_EQ(Get("coins/get?id=" + phone).Text(), each.balance) << each.why;
    }
    // This account already has changes, so the 650 is ignored and the answer is the balance it
    // really has.
    EXPECT_EQ(whole(laptop, 650).Text(), "500") << "an older version's whole balance holds only on a new account";
    const std::string fresh = server.NewSession("Odo");
    EXPECT_EQ(whole(fresh, 650).Text(), "650");
    EXPECT_EQ(whole(fresh, 900).Text(), "650") << "and only once";
    EXPECT_EQ(Complete(Spend(fresh, 50, "p1")).Text(), "600") << "an older version's purchase";
}

TEST_F(ShopAndScoresTest, ChangesSentAgainAfterTheServerDiesMidWayArriveExactlyOnce) {
    const std::string session = server.NewSession("Mira");
    constexpr int kChanges = 40;
    // Changes 0, 3, 6 up to 39 take 5 coins and the rest add 7: 14 * -5 + 26 * 7 = 112. Even if
    // all the spending came first, the balance would fall no lower than 430, so no order of
    // arrival can get a change refused.
    const auto amount = [](int change) { return change % 3 == 0 ? -5 : 7; };
    int sum = 0;
    for (int i = 0; i < kChanges; ++i) sum += amount(i);
    // Before the first commit, among them, and after most.
    for (const int killAfterMs : {0, 3, 12, 40}) {
        // The requests are built anew in each round because a restarted server has a new address.
        // The ids stay c0 to c39, so every round repeats the same changes.
        std::vector<WebRequest> sent;
        for (int i = 0; i < kChanges; ++i) sent.push_back(Change(session, format("c{}", i), amount(i)));
        for (WebRequest& each : sent) each.Start();
        std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs));
        // SIGKILL cannot be caught, so the server gets no chance to finish or save anything. The
        // session must outlive this too, as it is used again after the restart.
        server.Stop(SIGKILL);
        WebRequest::WaitForAll(1);
        server.Start();
    }
    // A last round with no kill: each change must be answered with 200, whether it is new or
    // arrived in an earlier round.
    for (int i = 0; i < kChanges; ++i) EXPECT_EQ(Complete(Change(session, format("c{}", i), amount(i))).Status(), 200);
    // 500 + 112 = 612, however many of the five sendings of each change got through.
    EXPECT_EQ(Get("coins/get?id=" + session).Text(), std::to_string(500 + sum));
}

TEST_F(ShopAndScoresTest, TheShopShowsOnlyOffersThatCanBeSold) {
    const json defaults = Record(Get("ZiziveStoreItems?v=3.0.0"))["items"];
    EXPECT_FALSE(defaults.empty());
    // An offer at the edge of what is allowed: an empty title and a sale of 100 must both pass.
    const json good = {{"itemId", 25}, {"title", ""}, {"description", "Slippery."},
                       {"type", 0},    {"coins", 60}, {"sale", 100}};
    json offers = json::array({good});
    // Each bad offer differs from the good one in a single field, so one missing check lets
    // exactly that offer through. Only the first pair names its type, and the others are converted
    // to it.
    for (const auto& [field, value] :
         {std::pair("sale", json(101)), {"sale", -5}, {"coins", -1}, {"itemId", 26}, {"type", 2}, {"title", 3}}) {
        json bad = good;
        bad[field] = value;
        offers.push_back(bad);
    }
    // Written while the server runs, so the next request must show the new offers without a
    // restart.
    WriteFile(server.DataFolder() / "offers.json", json{{"items", offers}}.dump());
    EXPECT_EQ(Record(Get("ZiziveStoreItems?v=3.0.0"))["items"], json::array({good}));
}

TEST_F(ShopAndScoresTest, EachTableRanksItsBestScores) {
    const std::string mira = server.NewSession("Mira");
    const std::string odo = server.NewSession("Odo");
    struct Case {
        const char* table;
        json miraRun, odoRun, worseMiraRun;
        const char* first;  ///< Whose score the table shows first.
    };
    // Each worse run is tempting in some other field or comes from a lower level. In "camping",
    // Mira's 5 points with 9.0 left must not replace her 10 with 4.5, and Odo's 30 ranks above
    // both.
    const std::vector<Case> cases = {
        {"camping",
         {{"score", 10}, {"time_remaining", 4.5}},
         {{"score", 30}, {"time_remaining", 1.0}},
         {{"score", 5}, {"time_remaining", 9.0}},
         "Odo"},
        {"maze", {{"time", 10.0}, {"maze", 2}}, {{"time", 30.5}, {"maze", 2}}, {{"time", 50.0}, {"maze", 1}}, "Mira"},
        {"barn", {{"score", 40}, {"time", 12.5}}, {{"score", 7}, {"time", 3.0}}, {{"score", 1}, {"time", 1.0}}, "Mira"},
        {"endless",
         {{"scene", "School"}, {"notebooks", 7}, {"time", 80.0}, {"math", true}, {"ci", false}, {"Platform", "Linux"}},
         {{"scene", "School"}, {"notebooks", 3}, {"time", 20.0}, {"math", false}, {"ci", true}},
         {{"scene", "School"}, {"notebooks", 1}, {"time", 5.0}, {"math", false}, {"ci", false}},
         "Mira"},
    };
    for (const Case& test : cases) {
        // Mira's worse run goes last, so a table that kept the latest run instead of the best
        // would be caught.
        for (const auto& [session, run] :
             {std::pair(mira, test.miraRun), {odo, test.odoRun}, {mira, test.worseMiraRun}})
            EXPECT_EQ(Record(Submit(session, test.table, run))["success"], "true") << test.table;
        const json scores = Record(Get(format("GameJolt/Scoreboard/View?table={}", test.table)))["scores"];
        // Three runs from two players must leave two rows. The test stops here otherwise, since
        // indexing a constant JSON array past its end is undefined.
        ASSERT_EQ(scores.size(), 2U) << test.table;
        EXPECT_EQ(scores[0]["user"], test.first) << test.table;
        EXPECT_EQ(scores[0]["stored"], "just now");
        const json own =
            Record(Get(format("GameJolt/Scoreboard/ViewMyScore?table={}&type=zentrope&username=Mira", test.table)));
        // The name is made a string so that the text is compared and not the pointers.
        EXPECT_EQ(own["rank"], test.first == std::string("Mira") ? 1 : 2) << test.table;
        EXPECT_EQ(own["scores"][0]["score"], scores[test.first == std::string("Mira") ? 0 : 1]["score"])
            << "the best kept";
    }

    const WebRequest nobody = Get("GameJolt/Scoreboard/ViewMyScore?table=endless_classic&type=zentrope&username=Mira");
    EXPECT_EQ(nobody.Status(), 404);
    EXPECT_EQ(Record(nobody)["message"], "User is not in the leaderboard.");
    // A negative score, a time given as text and a missing time, each sent with a valid session so
    // that only the run can be refused.
    for (const json& forged :
         {json{{"score", -1}, {"time", 1.0}}, json{{"score", 1}, {"time", "1"}}, json{{"score", 1}}}) {
        EXPECT_EQ(Submit(mira, "barn", forged).Status(), 400) << forged;
    }
    EXPECT_EQ(Submit(mira, "endless_classic", {{"score", 1}}).Status(), 404) << "only read";
    // The run itself is valid here, so the 401 comes from the session.
    EXPECT_EQ(Submit("forged", "barn", {{"score", 1}, {"time", 1.0}}).Status(), 401);
}

}  // namespace
}  // namespace zt
