/*
 * Checks the captions shown for sounds: where they stand, how long they stay, and which text they
 * take from Captions.ini. Each test writes or removes that file before Enter builds the scene,
 * because the table is read as the scene comes up. Sounds are then played through the scene's
 * sources, and the resulting caption is found by its text or as an object named after source and
 * clip, such as "Speaker:Beep".
 */
#include "engine/base/Strings.h"
#include "engine/scene/Time.h"
#include "engine/ui/Area.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Rect.h"
#include "game/core/CaptionExtensions.h"
#include "game/core/CaptionsManager.h"
#include "game/core/Settings.h"
#include "support/Game.h"
#include "support/Tone.h"

namespace zt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Captions : public Game {
protected:
    Captions() {
        MountTone("Beep", 1);
        // A file without a [Settings] group is still used for its captions.
        WriteFile(file, "[Captions]\nBeep=*beep*\ndoor_open=*creak*\nAside=Psst");
    }

    /// With `more` beside the speaker.
    AudioSource& Enter(std::string_view more = "") {
        // The speaker stands 10 ahead of the camera, just at its minDistance, so it starts out at
        // full strength.
        Show(R"(<Object name="Eye"><Camera/></Object><Prefab source="core/Captions" active="1"/>
                <Object name="Speaker" position="0 0 10"><AudioSource spatial="1" minDistance="10" maxDistance="50"/></Object>
                <Object name="Door" tag="Door" position="5 0 -20"><AudioSource spatial="1"/></Object>)" +
             std::string(more));
        return *The("Speaker").Get<AudioSource>();
    }

    // Members are initialised before the constructor's body runs, so the path is ready when the
    // body writes the file.
    const Path file = dataFolder.Location() / "Captions.ini";
};

TEST_F(Captions, OneCirclesTowardItsSoundAndFadesWithDistance) {
    AudioSource& source = Enter();
    PlayOneShotWC(source, ClipRef("Beep"));
    const Object& caption = The("Speaker:Beep");
    // Steps one frame before looking, since a caption is moved by the frame and not by the call
    // that moves its source or the camera.
    const auto expectAt = [&](Vec2 direction) {
        Step();
        EXPECT_LT(glm::distance(caption.Get<Rect>()->anchoredPosition, direction * 155.55556f), 0.01f);
    };
    expectAt({0, 1});
    // The eye now looks along +x, so a sound at +z is on its left.
    The("Eye").SetRotation(FromYaw(90));
    expectAt({-1, 0});
    // Behind an eye that looks along +x, hence straight down. At distance 30 in a range of 10 to
    // 50 the nearness is (50 - 30) / 40 = 0.5, which gives an alpha of about 0.933.
    source.object.SetPosition({-30, 0, 0});
    expectAt({0, -1});
    // Half as near: fainter and smaller, but still readable.
    EXPECT_NEAR(caption.Get<CanvasGroup>()->alpha, 0.85f + 0.15f * 0.5f / 0.9f, 0.001f);
    EXPECT_NEAR(caption.LocalScale().x, 0.9f, 0.001f);

    // With both ends of the range equal there is no span to divide by. A sound exactly at 30
    // counts as fully near, and one at 60 is out of hearing.
    source.SetRange(30, 30);
    Step();
    EXPECT_EQ(caption.LocalScale().x, 1);
    source.object.SetPosition({-60, 0, 0});
    Step();
    EXPECT_EQ(caption.Get<CanvasGroup>()->alpha, 0);
}

// Echo lies almost in the speaker's direction, Ahead exactly in it but farther off, and Radio has
// no direction at all, so each would want a place of its own choosing near the others.
TEST_F(Captions, ThoseThatWouldMeetTakeLinesOfTheirOwn) {
    AudioSource& source = Enter(
        R"(<Object name="Echo" position="0.5 0 10"><AudioSource spatial="1" minDistance="10" maxDistance="50"/></Object>
            <Object name="Ahead" position="0 0 200"><AudioSource spatial="1" minDistance="10" maxDistance="500"/></Object>
            <Object name="Radio"><AudioSource/></Object>)");
    PlayOneShotWC(source, ClipRef("Beep"));
    Step();
    const Vec2 first = The("Speaker:Beep").Get<Rect>()->anchoredPosition;
    for (const char* other : {"Echo", "Ahead", "Radio"}) PlayOneShotWC(*The(other).Get<AudioSource>(), ClipRef("Beep"));
    Step(2);
    // The first keeps its place; each later one has found a free line.
    EXPECT_EQ(The("Speaker:Beep").Get<Rect>()->anchoredPosition, first);
    const char* names[] = {"Speaker:Beep", "Echo:Beep", "Ahead:Beep", "Radio:Beep"};
    for (size_t one = 0; one < std::size(names); ++one) {
        for (size_t other = one + 1; other < std::size(names); ++other) {
            // The overlap of two boxes is empty as soon as its min reaches its max on one axis, so
            // captions may share a column or a row but not both.
            const Box common = Area::Of(The(names[one])).OnScreen().Within(Area::Of(The(names[other])).OnScreen());
            EXPECT_TRUE(common.min.x >= common.max.x || common.min.y >= common.max.y) << names[one] << names[other];
        }
    }
}

TEST_F(Captions, ARepeatKeepsOneCaptionUpEvenWhilePaused) {
    AudioSource& source = Enter();
    Time::SetScale(0);
    // At half pitch the one-second tone takes 2 s, and the caption must last as long. The stopped
    // game time must not hold it up.
    source.pitch = 0.5f;
    PlayOneShotWC(source, ClipRef("Beep"));
    StepSeconds(1.5f);
    PlayOneShotWC(source, ClipRef("Beep"));
    // This is 3.4 s after the first play, whose own 2 s are long over: the repeat has started the
    // count anew without adding a second caption. At 2.1 s after the repeat it is gone.
    StepSeconds(1.9f);
    EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("*beep*"));
    StepSeconds(0.2f);
    EXPECT_FALSE(Shows("*beep*"));
}

TEST_F(Captions, APlayingClipIsCaptionedUntilItsSourceStopsOrGoes) {
    AudioSource& source = Enter();
    source.loop = true;
    source.spatial = 0;
    // Stopping comes first, because the second round destroys the source and nothing can be played
    // on it afterwards.
    for (const bool destroy : {false, true}) {
        source.PlayClip(ClipRef("Beep"));
        // Three times the clip's length, so the caption is kept up by the looping source and not
        // by a time taken from the clip.
        StepSeconds(3);
        EXPECT_EQ(The("Speaker:Beep").Parent(), The<CaptionsManager>().Captions2DManager);
        destroy ? Destroy(source.object) : source.Stop();
        Step(4);
        EXPECT_FALSE(Shows("*beep*"));
    }
}

TEST_F(Captions, CustomOnesWaitAndAllCanBeSwitchedOff) {
    AudioSource& source = Enter();
    auto& manager = The<CaptionsManager>();
    // The last argument is the wait in seconds: at 1.5 s the first caption is up and the second,
    // due at 2 s, is not.
    manager.CreateCustomCaption(source, "Aside", 5, 1);
    manager.CreateCustomCaption(source, "Beep", 5, 2);
    StepSeconds(1.5f);
    EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("Psst"));
    manager.DestroyAllCaptions(true);
    PlayOneShotWC(source, ClipRef("Beep"));
    // This reaches 2.3 s, past the moment the waiting caption was due, while the one-second tone
    // is still sounding. Neither gets a caption, and the sound itself goes on.
    StepSeconds(0.8f);
    EXPECT_THAT(Ui::VisibleTexts(), ElementsAre());
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(Captions, DoorsFollowTheirOwnOption) {
    Settings::SetBool("EnableDoorCaptions", false);
    Enter();
    AudioSource& door = *The("Door").Get<AudioSource>();
    PlayOneShotWC(door, ClipRef("door_open"));
    EXPECT_FALSE(Shows("*creak*"));
    Settings::SetBool("EnableDoorCaptions", true);
    PlayOneShotWC(door, ClipRef("door_open"));
    // The door's position 5, 0, -20 is written without separators in the caption's name, giving
    // "50-20".
    EXPECT_TRUE(FindObject("_DoorOut_50-20:door_open"));
}

TEST_F(Captions, TheFileIsGeneratedAndAnEditShows) {
    std::filesystem::remove(file);
    Enter();
    const std::string generated = ReadFile(file).value();
    EXPECT_THAT(generated, testing::EndsWith("\n# End of caption generation"));
    WriteFile(file, Replace(generated, "=*A door opens*", R"(=Two\nlines \u00e9 \q)"));
    // Entering again makes the game read the edited file.
    PlayOneShotWC(Enter(), ClipRef("door_open"));
    EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("Two\nlines é \\q"));
}

TEST_F(Captions, TheFilesSettingsDecideWhichTableIsUsed) {
    struct Case {
        std::string settings;
        bool usesFile;
        std::string_view fileThenHolds;
    };
    // With File=0 the file is left as it was and ignored. A version of 3 gets the file generated
    // anew. Version 2.1 is used, raised to 2.2 and given the added captions, and its \r\n line end
    // does no harm.
    for (const auto& [settings, usesFile, fileThenHolds] : {
             Case{"File=0\nVersion=1", false, "Version=1\n[Captions]\nMine=1"},
             Case{"File=1\nVersion=3", false, "Generated by Game"},
             Case{"File=1\r\nVersion=2.1", true, "Version=2.2\n[Captions]\nMine=1\n# 3.0.5 Added Captions\n"},
         }) {
        WriteFile(file, "[Settings]\n" + settings + "\n[Captions]\nMine=1");
        Enter();
        const CaptionItem& table = The<CaptionsManager>().CaptionItems;
        EXPECT_EQ(table.Find("Mine") != nullptr, usesFile) << settings;
        // Found whether the file is used or not, so an older file does not leave newer captions
        // without text.
        EXPECT_TRUE(table.Find("TOV_Event_System"));
        EXPECT_THAT(ReadFile(file).value(), HasSubstr(fileThenHolds));
    }

    // The version needs no update but the [Captions] group is absent, so the built-in table steps
    // in and the player is told.
    WriteFile(file, "[Settings]\nFile=1\nVersion=2.2");
    Enter();
    EXPECT_TRUE(Shows("Captions had trouble loading"));
    EXPECT_TRUE(The<CaptionsManager>().CaptionItems.Find("door_open"));
    EXPECT_THAT(TakeFailures(), ElementsAre(HasSubstr("Unable to find the 'Captions' group")));
}

TEST_F(Captions, AHugeFileIsReadInOnePass) {
    constexpr int kLines = 100'000;
    // Far more than one pass takes, even in a checked build, and far less than a search per line.
    constexpr std::chrono::seconds kPatience{10};
    std::string text = "[Settings]\nFile=1\nVersion=2.2\n[Captions]\n";
    for (int line = 0; line < kLines; ++line) text += format("Line{}=Caption {}\n", line, line);
    WriteFile(file, text + "Line7=Again\ndoor_open=*creak*");

    const auto start = std::chrono::steady_clock::now();
    Enter();
    EXPECT_LT(std::chrono::steady_clock::now() - start, kPatience);
    const CaptionItem& table = The<CaptionsManager>().CaptionItems;
    // The second Line7 replaces the text of the first in its old place, so only door_open adds to
    // the 100,000 entries.
    EXPECT_EQ(table.Entries().size(), kLines + 1);
    EXPECT_EQ(table.Entries().at(7).text, "Again");
    EXPECT_EQ(*table.Find(format("Line{}", kLines - 1)), format("Caption {}", kLines - 1));
}

}  // namespace
}  // namespace zt
