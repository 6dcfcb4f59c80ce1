/*
 * Checks what the game keeps between launches: settings, ini files, coins, achievements and the
 * daily reward. Most tests write something, relaunch on the same data folder and read it again, so
 * the stored form is tested as well as the one in memory. The coin tests lead from an older
 * version's file or setting into CoinSaveSystem, whose changes are then offered and acknowledged
 * under different accounts. Account and session are themselves settings, so signing in is done by
 * setting them.
 */
#include "engine/audio/Audio.h"
#include "engine/base/Strings.h"
#include "engine/scene/Time.h"
#include "engine/storage/Nrbf.h"
#include "game/core/AchievementManager.h"
#include "game/core/CoinSaveSystem.h"
#include "game/core/IniStorage.h"
#include "game/core/Settings.h"
#include "support/Game.h"

namespace zt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Stores = Game;

TEST_F(Stores, SettingsSurviveARestartAndTheSessionStaysOutOfTheFile) {
    std::vector<std::pair<int, int>> heard;
    const Subscription watching =
        Settings::Watch<int>("Level", [&](int value) { heard.emplace_back(Settings::GetInt("Level", 0), value); });
    Settings::SetInt("Level", 1);
    Settings::SetInt("Level", 2);
    Settings::SetFloat("Volume_MusicVolume", 0.5f);
    Settings::SetFloat("Volume_SoundVolume", 0);
    Settings::SetString("AccountSession", "hush");
    // Each pair holds what GetInt still returned and the value handed over: a watcher is called
    // before the new value can be read.
    EXPECT_THAT(heard, ElementsAre(std::pair(0, 1), std::pair(1, 2)));

    Relaunch();
    EXPECT_FALSE(Settings::GetBool("Level", true)) << "only 1 is true";
    // Half volume is 20 * log10(0.5) = -6.02 dB. Zero has no logarithm, so silence is set to -80.
    EXPECT_NEAR(Audio::GroupLevel(AudioGroup::Music), -6.02f, 0.01f);
    EXPECT_EQ(Audio::GroupLevel(AudioGroup::Sound), -80);
    EXPECT_EQ(Settings::GetString("AccountSession", ""), "hush");
    EXPECT_THAT(ReadFile(dataFolder.Location() / "preferences.json").value(), Not(HasSubstr("hush")));
    Settings::DeleteKey("AccountSession");
    EXPECT_FALSE(Settings::HasKey("AccountSession"));
}

TEST_F(Stores, AWatchedValueIsTakenInEveryFormItIsKeptIn) {
    std::vector<std::string> heard;
    // One generic lambda serves all four watched types, and writes each value as text so that they
    // fit in one list.
    const auto note = [&](const auto& value) { heard.push_back(format("{}", value)); };
    const std::vector<Subscription> watching = {
        Settings::Watch<bool>("Flag", note), Settings::Watch<int>("Whole", note),
        Settings::Watch<float>("Number", note), Settings::Watch<std::string>("Text", note)};
    struct Case {
        std::function<void()> set;
        std::vector<std::string> taken;
    };
    // An empty list means the watcher was not called. A bool takes 1 as true and other numbers as
    // false, but of texts not "yes"; an int takes 2.0 but not 2.5.
    const Case cases[] = {
        {[] { Settings::SetInt("Flag", 1); }, {"true"}},
        {[] { Settings::SetInt("Flag", 2); }, {"false"}},
        {[] { Settings::SetString("Flag", "true"); }, {"true"}},
        {[] { Settings::SetFloat("Flag", 0); }, {"false"}},
        {[] { Settings::SetString("Flag", "yes"); }, {}},
        {[] { Settings::SetFloat("Whole", 2); }, {"2"}},
        {[] { Settings::SetFloat("Whole", 2.5f); }, {}},
        {[] { Settings::SetBool("Whole", true); }, {"1"}},
        {[] { Settings::SetString("Whole", "7"); }, {"7"}},
        {[] { Settings::SetInt("Number", 3); }, {"3"}},
        {[] { Settings::SetBool("Number", false); }, {"0"}},
        {[] { Settings::SetBool("Text", true); }, {"true"}},
        {[] { Settings::SetInt("Text", 4); }, {"4"}},
    };
    for (const Case& each : cases) {
        heard.clear();
        each.set();
        EXPECT_EQ(heard, each.taken);
    }
    EXPECT_THAT(TakeFailures(), testing::IsEmpty()) << "a value that cannot be taken is only a warning";
}

TEST_F(Stores, AFailedWriteIsReportedOnceAndLosesNothing) {
    const Path file = dataFolder.Location() / "preferences.json";
    std::filesystem::remove(file);
    // A folder with something in it stands where the file should go, so the file can be neither
    // opened nor put in its place.
    std::filesystem::create_directories(file / "obstacle");
    Settings::SetInt("Level", 3);
    const Path coins = dataFolder.Location() / "Data/CoinData.bin";
    WriteFile(coins, Nrbf::Write({"CoinData", {{"coins", 1234}}}));
    EXPECT_EQ(CoinSaveSystem::Load(), 1234);
    EXPECT_TRUE(std::filesystem::exists(coins)) << "the old file is all there is of the coins";
    // Time enough for further writes, yet a single failure is recorded.
    StepSeconds(4);
    EXPECT_EQ(TakeFailures().size(), 1);
    EXPECT_TRUE(Shows("Your settings cannot be saved"));
    // With the way clear, the relaunch can store the level that was held in memory until now. Only
    // then may the import remove the coin file.
    std::filesystem::remove_all(file);
    Relaunch();
    EXPECT_EQ(Settings::GetInt("Level", 0), 3);
    EXPECT_EQ(CoinSaveSystem::Load(), 1234);
    EXPECT_FALSE(std::filesystem::exists(coins));
}

TEST_F(Stores, IniLinesAreTakenExactly) {
    const IniStorage document =
        IniStorage::Parse("\xEF\xBB\xBF#top\r\n\n[A]\rk = v=w\n=x\n junk\nd=1\n#lost\nd=2\n[]\ng=3\n[A]\nlate=4\n#end");
    // The entries under [] belong to the group without a name, which is written first and without
    // a heading. "=x" has no key and " junk" no equals sign, so both go. The second d replaces the
    // first, and the comment between them goes too. A second [A] stays a group of its own.
    EXPECT_EQ(Join(document.ToLines(), "|"), "g=3||#top|[A]|k = v=w|d=2||[A]|late=4||#end");
    // A line is split at its first equals sign and nothing is trimmed, so the space belongs to the
    // key. GetGroup finds the first [A], which has no "late".
    EXPECT_EQ(document.GetGroup("A")->GetString("k "), " v=w");
    EXPECT_FALSE(document.GetGroup("A")->GetString("late"));

    const Path flat = dataFolder.Location() / "flat.ini";
    EXPECT_EQ(INIConfigure::GetValue(flat, "a"), "");
    INIConfigure::SetValue(flat, "a", "1");
    INIConfigure::SetValue(flat, "b", "2=3");
    // A key set again keeps its line, so a stays ahead of b.
    INIConfigure::SetValue(flat, "a", "4");
    EXPECT_EQ(ReadFile(flat), "a=4\nb=2=3\n");
    // Unlike IniStorage, this reader ends the value at the next equals sign.
    EXPECT_EQ(INIConfigure::GetValue(flat, "b"), "2");
}

TEST_F(Stores, TheOldCoinFileIsImportedOnce) {
    EXPECT_EQ(CoinSaveSystem::Load(), 500);
    const Path file = dataFolder.Location() / "Data/CoinData.bin";
    const std::string bytes = Nrbf::Write({"CoinData", {{"coins", 1234}}});
    // Cut off in the middle, the file cannot be read. The balance stays at 500, and a later whole
    // file can still be imported.
    WriteFile(file, bytes.substr(0, 40));
    EXPECT_EQ(CoinSaveSystem::Load(), 500);
    EXPECT_THAT(TakeFailures(), Contains("Skipping coin process"));

    WriteFile(file, bytes);
    EXPECT_EQ(CoinSaveSystem::Load(), 1234);
    EXPECT_FALSE(std::filesystem::exists(file.parent_path()));
    CoinSaveSystem::Save(10, true);
    // The saved 10 must win over the 1234 in the file, or the old coins would come back at each
    // launch.
    WriteFile(file, bytes);  // as if it could not be deleted
    EXPECT_EQ(CoinSaveSystem::Load(), 10);
}

TEST_F(Stores, TheBalanceOfAnOlderVersionIsTheDevicesFirstChange) {
    struct Case {
        std::optional<int> stored;
        bool signedIn;
        std::optional<CoinChange> first;
        const char* why;
    };
    // Without an account the first change is the difference from the 500 a new player starts with:
    // 650 gives 150 and 440 gives -60. With an account the whole balance is kept as firstBalance
    // and the change is 0.
    const Case cases[] = {
        {std::nullopt, false, std::nullopt, "a fresh install"},
        {500, false, std::nullopt, "nothing earned or spent"},
        {650, false, CoinChange{"", 150, std::nullopt}, "offline coins, added to the account"},
        {440, false, CoinChange{"", -60, std::nullopt}, "offline spending too"},
        {500, true, CoinChange{"", 0, 500}, "the account's own, kept only while it has nothing"},
    };
    for (const Case& each : cases) {
        // Both keys go, so that each case starts as if this version had not run before.
        Settings::DeleteKey("CoinJournal");
        Settings::DeleteKey("coins");
        if (each.stored) Settings::SetInt("coins", *each.stored);
        if (each.signedIn) Settings::SetString("AccountSession", "hush");
        EXPECT_EQ(CoinSaveSystem::Load(), each.stored.value_or(500)) << each.why;
        std::optional<CoinChange> first = CoinSaveSystem::NextChange();
        // The id is made anew each time, so it is cleared before comparing.
        if (first) first->id.clear();
        EXPECT_EQ(first, each.first) << each.why;
        Settings::DeleteKey("AccountSession");
    }
    // The last case, signed in with 500, is what the settings still hold here.
    Relaunch();
    EXPECT_EQ(CoinSaveSystem::Load(), 500);
    ASSERT_TRUE(CoinSaveSystem::NextChange()) << "read once, and kept";
    Settings::SetInt("coins", 9000);
    EXPECT_EQ(CoinSaveSystem::NextChange()->firstBalance, 500) << "a later balance is no change";
}

TEST_F(Stores, TheBalanceShownLeavesOutWhatAnotherAccountHasToBeSent) {
    const auto signIn = [](const char* account) {
        Settings::SetString("Account", account);
        Settings::SetString("AccountSession", std::string("session of ") + account);
    };
    signIn("tester");
    // The purchase of 112 leaves 500 - 112 = 388, and is tester's own change.
    CoinSaveSystem::SaveViaShop(388, 112, {});
    Settings::DeleteKey("AccountSession");
    EXPECT_EQ(CoinSaveSystem::Load(), 388) << "signed out, the last account's balance stays";
    // Signed out, the step from 388 to 438 is recorded as 50 that no account owns yet.
    CoinSaveSystem::Save(438, true);

    signIn("tester2");
    // 438 + 112 = 550.
    EXPECT_EQ(CoinSaveSystem::Load(), 550) << "the purchase is tester's, the offline coins are anybody's";
    ASSERT_TRUE(CoinSaveSystem::NextChange());
    const CoinChange earned = *CoinSaveSystem::NextChange();
    EXPECT_EQ(earned.change, 50);
    // A balance from the account is refused while a change is open, as it might not contain that
    // change yet. Once the 50 is acknowledged, 640 is accepted.
    EXPECT_FALSE(CoinSaveSystem::TakeBalance(700)) << "the offline coins are still on their way";
    CoinSaveSystem::Offer(earned.id);
    CoinSaveSystem::Acknowledge(earned.id, 650);
    EXPECT_EQ(CoinSaveSystem::Load(), 650) << "tester2's own balance";
    EXPECT_FALSE(CoinSaveSystem::HasUnsentChanges()) << "tester's purchase is not for tester2";
    EXPECT_TRUE(CoinSaveSystem::TakeBalance(640));

    Relaunch();
    signIn("tester");
    // 640 - 112 = 528, until the account's answer of 388 replaces it.
    EXPECT_EQ(CoinSaveSystem::Load(), 528) << "the last balance seen, with tester's purchase";
    ASSERT_TRUE(CoinSaveSystem::NextChange());
    EXPECT_EQ(CoinSaveSystem::NextChange()->change, -112);
    CoinSaveSystem::Acknowledge(CoinSaveSystem::NextChange()->id, 388);
    EXPECT_EQ(CoinSaveSystem::Load(), 388);
    EXPECT_FALSE(CoinSaveSystem::HasUnsentChanges());
    TakeFailures();
}

TEST_F(Stores, AnAchievementPopsUpAndPaysOnce) {
    // Game time stands still, so the cards must run on real time.
    Time::SetScale(0);
    for (int time = 0; time < 2; ++time) AchievementManager::Earn(Achievements::HardestAndGoodReward);
    StepSeconds(1);
    EXPECT_TRUE(Shows("LEGENDARY") && Shows("+500 Coins"));
    EXPECT_EQ(Settings::GetInt("ItemsCollected", 0), 1);
    EXPECT_EQ(Settings::GetInt("ItemCollected0", 0), 12);

    // One earned while a card is up is kept at once, and shown when that card has gone.
    AchievementManager::Earn(Achievements::FourthWall, false);
    EXPECT_TRUE(Settings::GetBool("Achieve_Who'sThere", false));
    // Two seconds after the first earning its card is still up. At 6.5 s the second has taken its
    // place.
    StepSeconds(1);
    EXPECT_TRUE(Shows("+500 Coins") && !Shows("+0 Coins"));
    StepSeconds(4.5f);
    EXPECT_TRUE(Shows("+0 Coins") && !Shows("+500 Coins"));
    EXPECT_EQ(CoinSaveSystem::Load(), 1000);
    StepSeconds(6);
    EXPECT_FALSE(Shows("Coins"));

    // A hold asked for in the frame of the earning keeps the card back until it ends.
    AchievementManager::Earn(Achievements::Apple);
    AchievementManager::HoldCards(3);
    // 2.5 s lies within the hold of 3 s, and one second more lies past it.
    StepSeconds(2.5f);
    EXPECT_FALSE(Shows("Coins"));
    StepSeconds(1);
    EXPECT_TRUE(Shows("+50 Coins"));
}

TEST_F(Stores, TheDailyRewardIsReadyAgainAfterADay) {
    constexpr std::string_view kMenu = R"(<Object name="Menu"><Canvas/><Prefab source="core/DailyReward"/></Object>)";
    Show(kMenu);
    Click("DailyReward");
    // A day less 3600.5 s is 22:59:59.5. The last digit is left out of the expected text, so a few
    // frames more or less do not matter. The relaunch shows that the time of the claim is stored.
    Time::Sleep(3600.5f);
    Relaunch();
    Show(kMenu);
    Click("DailyReward");
    EXPECT_TRUE(Shows("Ready in\n22:59:5"));
    // Together with the first wait this passes 24 hours by half a second.
    Time::Sleep(23 * 3600);
    Step();
    EXPECT_TRUE(Shows("GET DAILY MYSTERY DOOR!"));
}

}  // namespace
}  // namespace zt
