/*
 * Checks saved games first as records and then through the running game. The record tests turn
 * fixture bytes into an Nrbf::Record, that into PlayerData and back, and compare values, type
 * codes and refusals. The menu tests put files into the save folder, load a school and click
 * through the save screen by its visible text. Loading can also be started without the menu, by
 * setting the "Save" key before the school is loaded.
 */
#include "engine/scene/Scenes.h"
#include "game/core/Settings.h"
#include "game/saves/SaveSystem.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/player/PlayerScript.h"
#include "support/Game.h"

namespace zt {
namespace {

using SchoolSaves::PlayerData;
using testing::ElementsAre;

/// Both fixtures were written by Mono's BinaryFormatter and XmlSerializer.
Nrbf::Record Fixture(const char* name) {
    return Nrbf::Read(ReadFile(Path(FIXTURES_DIR) / name).value());
}

// The record is taken by value, so the caller's own stays as it was and calls can be nested to
// change several members. The member must already be in the record, since this replaces values and
// adds nothing.
Nrbf::Record With(Nrbf::Record record, std::string_view member, Nrbf::Value value) {
    std::ranges::find(record.members, member, &Nrbf::Member::name)->value = std::move(value);
    return record;
}

TEST(SaveRecord, ReadsWhatAnotherProgramWroteAndWritesItBack) {
    // The fixture goes through both conversions twice over, with a trip through bytes between
    // them, so a member lost in either direction shows up below.
    const PlayerData save =
        PlayerData::FromRecord(Nrbf::Read(Nrbf::Write(PlayerData::FromRecord(Fixture("current.sav")).ToRecord())));
    EXPECT_EQ(save.Name, "From elsewhere ÷");
    EXPECT_EQ(save.Position, Vec3(5, 4, 30));
    EXPECT_EQ(save.Items[3], Item::BananaPeel);
    EXPECT_EQ(save.Param_Scene, "School_2");
    EXPECT_EQ(save.ExtraParameters.at(0), (Nrbf::Member{"MathNotebook", 12.5f}));
    ASSERT_EQ(save.document.Characters.size(), 2);
    EXPECT_EQ(save.document.Characters[0].Active, true);
    // A flag that the file leaves out must stay apart from one that is false, hence the empty
    // optional.
    EXPECT_EQ(save.document.Characters[1].Active, std::nullopt);
    EXPECT_EQ(save.document.Items.at(0).Position, Vec3(1.4f, 4, 2));
}

TEST(SaveRecord, DeclaresItsMembersAsAnotherProgramDoes) {
    // One code a member follows the last member's name. The document's plain text is null in both files.
    const auto typesIn = [](const std::string& bytes, size_t count) {
        constexpr std::string_view kLastName = "SaveBIN";
        return bytes.substr(bytes.find(kLastName) + kLastName.size(), count);
    };
    const std::string theirs = ReadFile(Path(FIXTURES_DIR) / "current.sav").value();
    const Nrbf::Record record = PlayerData::FromRecord(Nrbf::Read(theirs)).ToRecord();
    // The codes can be compared only if this member is null on our side too, which is the
    // variant's first alternative.
    ASSERT_EQ(std::ranges::find(record.members, "SaveXML", &Nrbf::Member::name)->value.index(), 0);
    const size_t count = record.members.size();
    const std::string ours = typesIn(Nrbf::Write(record), count);
    const std::string expected = typesIn(theirs, count);
    ASSERT_EQ(ours.size(), count);
    // The unary plus turns each char into an int, so a mismatch prints as a number and not as an
    // unprintable character.
    for (size_t i = 0; i < count; ++i) EXPECT_EQ(+ours[i], +expected[i]) << record.members[i].name;
}

TEST(SaveRecord, ConvertsTheLegacyRecord) {
    const PlayerData save = PlayerData::ConvertOldToNew(Fixture("Old_schoolData.dat"));
    EXPECT_EQ(save.Name, "Old run");
    EXPECT_EQ(save.Stamina, 55.5f);
    EXPECT_EQ(save.Items[2], Item::Quarter);
    EXPECT_EQ(save.document.Characters.size(), 9) << "a golden head teacher at the origin was never there";
    EXPECT_EQ(save.document.Notebooks.at(1).GB_Name, "EnglishNotebook");
    EXPECT_FALSE(save.document.Notebooks.at(1).IsUp);
}

TEST(SaveRecord, RefusesWhatTheGameCouldNotHaveWritten) {
    // Each entry spoils one member of a record that otherwise loads, so a refusal can only be due
    // to that member. Mind the brackets: std::vector{26} is one element with the value 26, while
    // std::vector<int>(7) is seven zeros.
    const Nrbf::Member faults[] = {
        {"Items", std::vector{26}},
        {"Items", std::vector<int>(7)},
        {"ItemCurrentlySelected", 6},
        {"EventID", 8},
        {"Notebooks", -1},
        {"Exits", 5},
        {"ExitsReached", std::vector<bool>(3)},
        {"Health", NAN},
        {"Position", std::vector{1.0f, 2.0f}},
        {"Position", std::vector{1.0f, 2.0f, kInfinity}},
        {"Param_Scene", std::string("Logon")},
        {"Param_ModeType", std::string("Multiplayer")},
        {"SaveBIN", std::string("not*base64")},
        {"SaveBIN", std::string("bm8gbWFya3Vw")},
        {"Params_Values", Nrbf::List{}},
    };
    for (const Nrbf::Member& fault : faults) {
        EXPECT_THROW(PlayerData::FromRecord(With(Fixture("current.sav"), fault.name, fault.value)), Error)
            << fault.name;
    }
}

class SaveMenu : public Game {
protected:
    // Writes straight into the save folder, past the menu, so a test can plant records that the
    // menu itself would not make.
    static void Put(const std::string& fileName, const Nrbf::Record& record) {
        WriteFile(SaveSystem::directoryPath() / fileName, Nrbf::Write(record));
    }

    void OpenInSchool() {
        Load("School");
        The<GameControllerScript>().LoadSaves();
        Step(2);
    }

    void ClickText(std::string_view text) {
        ClickAt(CenterOfText(text));
        Step();
    }

    // Takes the first showing text that matches. If none does, at(0) throws, so a click on
    // something absent fails the test instead of passing unnoticed.
    static Vec2 CenterOfText(std::string_view text) { return Ui::ScreenCenter(*Ui::ShowingText(text).at(0)).value(); }
};

TEST_F(SaveMenu, TitlesThatStartAlikeGetFilesOfTheirOwn) {
    // Spaces become hyphens, the colon goes and ten characters remain, so "day 2" and "day 3" both
    // end up as "My-save-da". Once the file exists, its own title gets the same name back and the
    // other title gets the suffix -2.
    EXPECT_EQ(SaveSystem::FileNameFor("My save: day 2?"), "My-save-da.sav");
    Put("My-save-da.sav", With(Fixture("current.sav"), "Name", std::string("My save: day 2?")));
    EXPECT_EQ(SaveSystem::FileNameFor("My save: day 2?"), "My-save-da.sav");
    EXPECT_EQ(SaveSystem::FileNameFor("My save: day 3?"), "My-save-da-2.sav");
    EXPECT_EQ(SaveSystem::FileNameFor("../../x"), "....x.sav");
}

TEST_F(SaveMenu, ASaveShowsItsTitleLiterallyAndSetsOnlyTheHideAndSeekKeys) {
    // ClickText finds this title only if the tag is displayed as plain characters.
    Nrbf::Record record = With(Fixture("current.sav"), "Name", std::string("<b>Bold"));
    // Only the keys are replaced. The values are still those of the fixture, which is where the 2
    // expected for HAS_Rounds comes from.
    record = With(With(record, "Param_Scene", std::string("School")), "Params_Keys",
                  std::vector<std::string>{"coins", "HAS_Rounds", "Account", "x"});
    Put("a.sav", record);
    OpenInSchool();
    ClickText("<b>Bold");
    ClickText("Load");
    ClickText("Yes");
    ASSERT_TRUE(StepUntil([] { return !Scenes::IsLoaded("SaveSystem"); }, 5));
    EXPECT_EQ(Settings::GetInt("HAS_Rounds", 0), 2);
    EXPECT_FALSE(Settings::HasKey("Account"));
    EXPECT_EQ(The<GameControllerScript>().notebooks, 3) << "and the character that the school lacks was skipped";
}

TEST_F(SaveMenu, AMissingOrBadFileEndsInItsOwnAbort) {
    WriteFile(SaveSystem::directoryPath() / "junk.sav", "junk");
    // This save is sound, so only its path can be the reason for refusing it.
    WriteFile(dataFolder.Location() / "outside.sav", Nrbf::Write(Fixture("current.sav")));
    for (const auto& [fileName, code] : {std::pair{"gone.sav", "SAVE_LOAD_MISSING"},
                                         {"junk.sav", "SAVE_LOAD_CORRUPTED"},
                                         {"../outside.sav", "SAVE_LOAD_CORRUPTED"}}) {
        Settings::SetString("Save", fileName);
        Load("School");
        EXPECT_TRUE(StepUntil([code = code] { return Shows(code); }, 10)) << fileName;
        // The request must be gone even after a failure, or the next load of a school would run
        // into the same file again.
        EXPECT_FALSE(Settings::HasKey("Save"));
        TakeFailures();
    }
}

TEST_F(SaveMenu, AFailedWriteIsShown) {
    // A file that bears the folder's name makes the write fail on any system, without touching
    // permissions.
    WriteFile(SaveSystem::directoryPath(), "a file where the folder should be");
    OpenInSchool();
    ClickText("Save");
    EXPECT_TRUE(Shows("Could not write"));
    EXPECT_THAT(TakeFailures(), ElementsAre(testing::HasSubstr("Could not write")));
}

}  // namespace
}  // namespace zt
