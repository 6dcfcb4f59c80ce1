/*
 * Checks the base helpers: number formatting and parsing, random draws, angles, text cutting,
 * versions, colours and files. The first tests compare plain results, bad input included. Those on
 * files work in temporary folders and use child processes that have ended, since a temporary file
 * or folder carries its writer's process number and is cleared once that writer is gone.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Color.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/base/Version.h"

namespace zt {
namespace {

TEST(Numbers, RoundHalfToEvenAndPrintPlainly) {
    // Halves go to the even neighbour, so 1.5 and 2.5 both give 2, and a value that is no number
    // gives 0.
    EXPECT_THAT((std::array{RoundToInt(0.5f), RoundToInt(1.5f), RoundToInt(2.5f), RoundToInt(-1.5f), RoundToInt(NAN)}),
                testing::ElementsAre(0, 2, 2, -2, 0));
    EXPECT_EQ(FormatFloat(7), "7");
    EXPECT_EQ(FormatFloat(0.1f), "0.1");
    // The value rounds to zero, and its minus sign must not survive as -0.000.
    EXPECT_EQ(FormatFixed(-0.0001f, 3), "0.000");
    EXPECT_EQ(ParseFloat(" +3. "), 3);
    // 1e99 is well formed but beyond the range of a float, and the words for no number and
    // infinity are refused too.
    for (const char* bad : {"", "1x", "nan", "inf", "1e99", "+-1"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
}

TEST(Numbers, ARoundedDrawGivesItsEndsHalfAsOften) {
    Random::Seed(7);
    std::array<int, 4> counts{};
    // A draw from 0 to 3 rounds to 0 just below 0.5 but to 1 from 0.5 to 1.5, so of 6000 draws the
    // ends get 1000 each and the inner numbers 2000. The checked index throws if a draw leaves the
    // range.
    for (int i = 0; i < 6000; ++i) ++counts.at(Random::Rounded(0, 3));
    EXPECT_NEAR(counts[0], 1000, 120);
    EXPECT_NEAR(counts[1], 2000, 120);
    EXPECT_NEAR(counts[3], 1000, 120);
}

TEST(Angles, YawTurnsRightPitchLooksDownAndBothReadBack) {
    EXPECT_NEAR((FromYaw(90) * kForward).x, 1, 1e-5);
    EXPECT_LT((FromEuler({30, 0, 0}) * kForward).y, 0);
    // Angles read back between 0 and 360, so -20 returns as 340 and -100 as 260.
    EXPECT_LT(Distance(ToEuler(FromEuler({-20, -100, 45})), {340, 260, 45}), 1e-3);
    EXPECT_LT(Distance(LookRotation({1, 2, -3}) * kForward, Normalized({1, 2, -3})), 1e-5);
}

TEST(Texts, AreCutByCharacter) {
    // Four characters here are eight bytes, as the division sign takes two and the emoji four.
    EXPECT_EQ(Left("8÷2😀x", 4), "8÷2😀");
    // The first two bytes begin a three-byte character that never ends; together they count as
    // one, and the z as another.
    EXPECT_EQ(CharacterCount("\xE2\x82z"), 2);
}

TEST(Versions, AMissingNumberComesFirst) {
    EXPECT_LT(Version::Parse("3.0"), Version::Parse("3.0.0"));
    // Parts are compared as numbers: 2 is below 10, though as text it would come after it.
    EXPECT_LT(Version::Parse("3.2.9"), Version::Parse("3.10"));
    for (const char* bad : {"3", "3.", "1.2.3.4.5", "3.-1"}) EXPECT_FALSE(Version::Parse(bad)) << bad;
}

TEST(Colors, ReadHexAndNames) {
    // Six digits leave out the alpha, which then is full.
    EXPECT_EQ(Color::FromHtml("#FF00CD").value_or(kClear).ToHtml(), "#FF00CDFF");
    EXPECT_EQ(Color::FromHtml("Red"), kRed);
    // The last one has the right length, but its pairs are signed numbers rather than hex digits.
    for (const char* bad : {"", "#", "#12", "#12345", "#GG0000", "#-1-1-1"}) EXPECT_FALSE(Color::FromHtml(bad)) << bad;
}

TEST(CheckedWrite, ReplacesAFileWholeOrLeavesNothingBehind) {
    const TemporaryFolder folder;
    const Path file = folder.Location() / "new/file";
    WriteFile(file, "first");
    WriteFile(file, "second", FileAccess::OwnerOnly);
    EXPECT_EQ(ReadFile(file), "second");
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write);

    // The target is an existing folder, so the write fails. The folder must then be the one entry
    // left, with no temporary file beside it.
    EXPECT_THROW(WriteFile(folder.Location() / "new", "a folder is in the way"), Error);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Location()), {}), 1);
}

TEST(CheckedWrite, ClearsOnlyTheStaleTemporariesOfItsOwnWrites) {
    const pid_t gone = fork();
    // The child leaves by _exit, so it runs none of the test program's exit handlers and flushes
    // none of its buffers.
    if (gone == 0) _exit(0);
    ASSERT_GT(gone, 0);
    waitpid(gone, nullptr, 0);
    // Ended, and not yet taken note of.
    const pid_t lingering = fork();
    if (lingering == 0) _exit(0);
    ASSERT_GT(lingering, 0);
    siginfo_t ended{};
    // WNOWAIT waits for the end but leaves the child uncollected, so its number stays taken
    // although it no longer runs.
    waitid(P_PID, lingering, &ended, WEXITED | WNOWAIT);
    const TemporaryFolder folder;
    // Before any process that runs now started: one of the same number is another that took the number since, or the
    // same number in a fresh process namespace.
    const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::years(20);
    const struct {
        std::string name;
        bool stays;
        bool writtenLongAgo = false;
    } cases[] = {
        {format("preferences.json.{}.tmp", gone), false},
        {format("Saves/slot.sav.{}.tmp", gone), false},
        {format("Saves/deeper/slot.sav.{}.tmp", gone), true},
        {format("being-written.{}.tmp", getppid()), true},
        {format("being-written.{}.tmp", getpid()), true},
        {format("number-taken-since.{}.tmp", getppid()), false, true},
        {format("Saves/slot.sav.{}.tmp", getpid()), false, true},
        {format("preferences.json.{}.tmp", lingering), false},
        {"preferences.json", true},
        {"notes.tmp", true},
        {format(".{}.tmp", gone), true},
        {format("file.+{}.tmp", gone), true},
        {format("file.{}.tmp.old", gone), true},
    };
    // Cleared are files named with a number and .tmp, in the folder or one level below, whose
    // writer has ended or started after the file was written. A deeper file, a missing name, a
    // sign before the number or a further ending keeps a file.
    for (const auto& file : cases) {
        WriteFile(folder.Location() / file.name, "");
        if (file.writtenLongAgo) std::filesystem::last_write_time(folder.Location() / file.name, longAgo);
    }
    std::filesystem::create_directories(folder.Location() / format("a-folder.{}.tmp", gone));
    ClearStaleTemporaries(folder.Location());
    for (const auto& file : cases)
        EXPECT_EQ(std::filesystem::exists(folder.Location() / file.name), file.stays) << file.name;
    EXPECT_TRUE(std::filesystem::is_directory(folder.Location() / format("a-folder.{}.tmp", gone)));
    // Collected after the checks, because earlier its number would be as free as that of the first
    // child.
    waitpid(lingering, nullptr, 0);

    // Among the files of another program, only those of one file of ours.
    const Path save = folder.Location() / "Other/save.json";
    for (const Path& file :
         {Path(save.string() + format(".{}.tmp", gone)), save.parent_path() / format("own.{}.tmp", gone)})
        WriteFile(file, "");
    ClearStaleTemporariesOf(save);
    // Both files are equally stale, but just the one named after the save goes.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(save.parent_path()), {}), 1);
    EXPECT_TRUE(std::filesystem::exists(save.parent_path() / format("own.{}.tmp", gone)));
}

TEST(CheckedWrite, AFreshFolderTakesAwayThoseThatKilledProgramsLeft) {
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    ASSERT_GT(gone, 0);
    waitpid(gone, nullptr, 0);
    // A folder of its own, since any other test that makes a fresh folder meanwhile would sweep these too.
    std::string own = std::filesystem::temp_directory_path() / "sweep-XXXXXX";
    ASSERT_TRUE(mkdtemp(own.data()));
    const char* const before = std::getenv("TMPDIR");
    // Copied because setenv may invalidate what getenv returned; afterwards the old pointer serves
    // just to tell whether the variable was set.
    const std::string kept = before ? before : "";
    setenv("TMPDIR", own.c_str(), 1);
    const Path temporaries = std::filesystem::temp_directory_path();
    const Path left = temporaries / format("zentrope-{}-left", gone);
    // This process still runs, so a folder with its number must outlast the sweep.
    const Path held = temporaries / format("zentrope-{}-held", getpid());
    for (const Path& folder : {left, held}) WriteFile(folder / "preferences.json", "{}");
    {
        // Making the folder is what sweeps the others. The block ends its life before the folder
        // around it is removed.
        const TemporaryFolder fresh;
        EXPECT_TRUE(std::filesystem::is_directory(fresh.Location()));
        EXPECT_FALSE(std::filesystem::exists(left));
        EXPECT_TRUE(std::filesystem::exists(held));
    }
    std::filesystem::remove_all(own);
    // Later tests in this process would otherwise look for temporary files in a folder that is
    // gone.
    if (before) {
        setenv("TMPDIR", kept.c_str(), 1);
    } else {
        unsetenv("TMPDIR");
    }
}

}  // namespace
}  // namespace zt
