/*
 * Checks the journal of coin changes that an account has yet to confirm. A change is added,
 * offered, and then acknowledged with the account's balance or dropped. The journal answers with
 * the balance to show, which is the account's balance plus what is still open for it. Writing and
 * reading back in mid-course stands for a restart, after which ids, amounts and offered marks must
 * be the same.
 */
#include <gmock/gmock.h>

#include "game/core/CoinJournal.h"

namespace zt {
namespace {

TEST(CoinJournal, ShowsTheAccountsLastBalanceWithWhatIsStillOnItsWay) {
    CoinJournal journal;
    // Until a change is offered to the account, the next joins it.
    const std::string prize = journal.Add(150).id;
    EXPECT_EQ(journal.Add(50).id, prize);
    journal.Offer(prize);
    const std::string purchase = journal.Add(-150).id;
    journal.Offer(purchase);
    const std::string door = journal.Add(-38).id;
    // 200 - 150 - 38 = 12.
    EXPECT_EQ(journal.Unacknowledged(), 12);
    EXPECT_NE(prize, purchase);

    // The game ends between the write and the acknowledgement: what it wrote is what the next launch sends.
    journal = CoinJournal::Read(journal.Write());
    ASSERT_EQ(journal.Changes().size(), 3);
    EXPECT_EQ(journal.Changes()[0], (CoinChange{prize, 200, std::nullopt, true}));
    EXPECT_EQ(journal.Changes()[1], (CoinChange{purchase, -150, std::nullopt, true}));
    // Adding 0 alters no amount, so it serves to ask which change is still open for joining.
    EXPECT_EQ(journal.Add(0).id, door) << "not offered yet";

    // Another device spent 60 meanwhile: the account held 440 and now holds 640 once the prize is in.
    struct Step {
        std::string id;
        int balance;
        std::optional<int> shown;
        const char* why;
    };
    // The account goes 440 + 200 = 640, then 640 - 38 = 602, then 602 - 150 = 452. Each answer
    // shows its balance with the changes still open taken in, so after the prize that is 640 - 150
    // - 38. An id no longer in the journal gives no balance.
    const Step steps[] = {
        {prize, 640, 640 - 188, "the prize is in; two changes are still to come"},
        {prize, 640, std::nullopt, "an answer to a change sent twice is stale"},
        {door, 602, 602 - 150, "answers may come out of order"},
        {purchase, 452, 452, "nothing is on its way"},
        {purchase, 999, std::nullopt, "a late answer changes nothing"},
    };
    for (const Step& step : steps) EXPECT_EQ(journal.Acknowledge(step.id, step.balance), step.shown) << step.why;
    EXPECT_TRUE(journal.IsEmpty());
}

TEST(CoinJournal, KeepsAnOlderVersionsBalanceAndDropsWhatTheAccountRefuses) {
    CoinJournal journal;
    const std::string first = journal.AddFirstBalance(650).id;
    const std::string purchase = journal.Add(-700).id;
    EXPECT_NE(purchase, first) << "an older version's balance is no change to join";
    journal = CoinJournal::Read(journal.Write());
    EXPECT_EQ(journal.Changes().front().firstBalance, 650);
    EXPECT_EQ(journal.Unacknowledged(), -700) << "the old balance is the device's already";
    // Drop returns the amount it took out, and 0 for an id that is already gone. The first balance
    // stays in the journal.
    EXPECT_EQ(journal.Drop(purchase), -700);
    EXPECT_EQ(journal.Drop(purchase), 0);
    EXPECT_EQ(journal.Changes().size(), 1);

    // Text that is empty or cut short, a wrong kind of root or list, and entries without the
    // needed fields all read as an empty journal.
    for (const char* damaged : {"", "{", "[1]", R"({"changes":{}})", R"({"changes":[5,{"change":3}]})"}) {
        EXPECT_TRUE(CoinJournal::Read(damaged).IsEmpty()) << damaged;
    }
}

TEST(CoinJournal, SendsAChangeOnlyToTheAccountThatMadeIt) {
    CoinJournal journal;
    const std::string bought = journal.Add(-112, "tester").id;
    const std::string earned = journal.Add(50).id;  // while nobody was signed in
    EXPECT_NE(earned, bought) << "one account's change is not joined to another's";
    const std::string won = journal.Add(30, "Tester").id;
    EXPECT_EQ(journal.Add(20, "tester").id, won) << "a name in another case is the same account";
    journal = CoinJournal::Read(journal.Write());

    struct Case {
        const char* account;
        std::string next;
        int unacknowledged;
    };
    // Next gives a null pointer when nothing is to be sent, which the cases write as an empty id.
    const auto check = [&](const Case& each, const char* why) {
        const CoinChange* next = journal.Next(each.account);
        EXPECT_EQ(next ? next->id : "", each.next) << each.account << ": " << why;
        EXPECT_EQ(journal.Unacknowledged(each.account), each.unacknowledged) << each.account << ": " << why;
    };
    // For tester -112 + 50 + 30 + 20 = -12, as the offline 50 counts for whoever asks until it is
    // offered. For tester2, or with nobody signed in, only that 50 is left.
    for (const Case& each : {Case{"tester", bought, -12}, Case{"TESTER", bought, -12}, Case{"tester2", earned, 50},
                             Case{"", earned, 50}}) {
        check(each, "the offline coins are for whoever signs in");
    }
    // The offer ties the 50 to tester2, so tester falls from -12 to -62. The tie must survive the
    // write and read that follow.
    journal.Offer(earned, "tester2");
    journal = CoinJournal::Read(journal.Write());
    for (const Case& each : {Case{"tester", bought, -62}, Case{"tester2", earned, 50}, Case{"", "", 0}}) {
        check(each, "offered once, they are that account's alone");
    }

    // Both accounts start from 500 here: 500 - 112 = 388 and then 438 for tester, 500 + 50 = 550
    // for tester2. The answer for tester's purchase arrives while tester2 is shown, so it gives no
    // balance to show but still settles the change.
    EXPECT_EQ(journal.Acknowledge(bought, 388, "tester2"), std::nullopt) << "shown for another account";
    EXPECT_EQ(journal.Acknowledge(earned, 550, "tester2"), 550);
    EXPECT_EQ(journal.Acknowledge(won, 438, "tester"), 438);
    EXPECT_TRUE(journal.IsEmpty());

    // What an older version wrote belongs to nobody.
    journal = CoinJournal::Read(R"({"changes":[{"id":"a","change":5,"offered":true}]})");
    // Next points at the journal's own entry and not at a copy, so the addresses can be compared.
    EXPECT_EQ(journal.Next("tester2"), &journal.Changes().front());
}

}  // namespace
}  // namespace zt
