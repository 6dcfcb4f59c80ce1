/*
 * Rolls the credits scene with a config file, a text and numbered slides written to the data
 * folder, then checks what is shown and when the application quits. The files have to be there
 * before the scene loads.
 */
#include "engine/base/Strings.h"
#include "engine/ui/Text.h"
#include "game/frontend/Credits.h"
#include "support/Game.h"

namespace zt {
namespace {

class CreditsTest : public Game {
protected:
    void Roll(std::string_view config, int slides) {
        const Path folder = dataFolder.Location() / "Credits Data";
        WriteFile(folder / "config.ini", config);
        WriteFile(folder / "FullCredits.txt", "Made at home");
        for (int slide = 1; slide <= slides; ++slide) {
            WriteFile(folder / "SlideShow" / format("{}.txt", slide), format("Slide {}", slide));
        }
        Load("Credits");
        Step(2);
    }
};

TEST_F(CreditsTest, KeepsItsOwnTextsUnlessTheSwitchIsExactAndQuitsAtTheEnd) {
    // The switch is compared by case: with "True" the built-in text stays, though three slides are
    // there to read.
    Roll("custom_credits=True\n", 3);
    EXPECT_THAT(The<Credits>().fullText->text, testing::HasSubstr("FreeType"));
    StepSeconds(30);
    EXPECT_FALSE(Application::IsQuitting());
    EXPECT_TRUE(StepUntil(Application::IsQuitting, 10));
}

TEST_F(CreditsTest, ShowsThePlayersFiles) {
    // The font name is given in capitals and still selects the sans font.
    Roll("custom_credits=true\ntext_font=ARIAL\n", 3);
    EXPECT_EQ(The<Credits>().fullText->text, "Made at home");
    EXPECT_EQ(The<Credits>().slideshowTexts.back()->text, "Slide 3");
    EXPECT_EQ(The<Credits>().slideshowTexts.back()->font, Font::Sans);
}

TEST_F(CreditsTest, AMissingSlideQuitsAfterThePopup) {
    // With slide 3 absent, the popup has to be up before the application quits.
    Roll("custom_credits=true\n", 2);
    StepSeconds(1);
    EXPECT_TRUE(Shows("Quitting game because the files cannot be read probably."));
    EXPECT_FALSE(Application::IsQuitting());
    EXPECT_TRUE(StepUntil(Application::IsQuitting, 5));
    EXPECT_EQ(TakeFailures().size(), 1);
}

}  // namespace
}  // namespace zt
