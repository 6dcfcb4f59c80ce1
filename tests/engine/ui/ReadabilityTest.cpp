#include "engine/base/Strings.h"
#include "engine/ui/Area.h"
#include "engine/ui/Readability.h"
#include "support/Stage.h"

namespace zt {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

class Readability : public Stage {
protected:
    std::vector<std::string> FaultsOf(std::string_view widgets) {
        Show(format(R"(<Object name="Screen"><Canvas/>{}</Object>)", widgets));
        return Ui::Unreadable();
    }
};

// A panel with a button and its label, and a text of its own: the layout that most screens have.
constexpr std::string_view kPanel = R"(
    <Object name="Panel"><Rect size="400 200"/><Image color="ink"/>
      <Object name="Title"><Rect anchor="top-stretch" size="0 60"/><Text text="&lt;b>Hello&lt;/b> &lt;color=red>you&lt;/color>"/></Object>
      <Object name="Go"><Rect anchor="bottom" at="0 20" size="160 50"/><Button/><Image color="yellow"/>
        <Object name="Label"><Text text="Go" color="ink"/></Object>
      </Object>
    </Object>)";

TEST_F(Readability, ACleanLayoutPasses) {
    for (const std::string_view around : {
             "",
             // Nothing drawn covers nothing: a clear image, a group faded out, an image not filled, an empty text.
             R"(<Object name="Clear"><Image color="white 0"/></Object>)",
             R"(<Object name="Faded"><CanvasGroup alpha="0"/><Image/></Object>)",
             R"(<Object name="Empty"><Image fillAmount="0"/></Object>)",
             R"(<Object name="Nothing"><Text text=""/></Object>)",
             // A sheet over the whole screen hides what lies below it, to be read again once it goes.
             R"(<Object name="Sheet"><Image color="black 0.5"/><Object name="Note"><Rect size="300 40"/>
                  <Text text="Paused"/></Object></Object>)",
             // Past its own rectangle, but on its panel.
             R"(<Object name="Badge"><Rect anchor="top-left" size="200 80"/><Image/>
                  <Object name="Figure"><Rect size="20 20"/><Text text="100%" color="ink" wrap="0"/></Object></Object>)",
             // A log whose oldest lines go past the top of its mask.
             R"(<Object name="Log"><Rect size="300 60"/><Mask/><Image color="ink"/>
                  <Object name="Lines"><Text text="one&#10;two&#10;three&#10;four" align="bottom-left"/></Object></Object>)",
             // A hint under a card, which hides it whole.
             R"(<Object name="Hint"><Rect anchor="left" at="30 0" size="180 40"/><Text text="Wait here"/></Object>
                <Object name="Card"><Rect anchor="left" at="20 0" size="200 60"/><Image/></Object>)",
             // Beside the panel.
             R"(<Object name="Aside"><Rect anchor="left" at="20 0" size="200 100"/><Image/></Object>)",
         }) {
        SCOPED_TRACE(around);
        EXPECT_THAT(FaultsOf(format("{}{}", kPanel, around)), IsEmpty());
    }
}

TEST_F(Readability, EachFaultIsNamedWithWhatCausesIt) {
    for (
        const auto& [widgets, fault] : std::vector<std::pair<std::string, std::string>>{
            {format(R"({}<Object name="Toast"><Rect anchor="bottom" at="0 270" size="300 80"/><Image/></Object>)",
                    kPanel),
             "the control \"Go\" is covered by /Screen/Toast over"},
            {format(R"({}<Object name="Hint"><Rect anchor="top" at="0 -240" size="200 100"/>
                          <Text text="Press T to chat"/></Object>)",
                    kPanel),
             "\"Hello you\" is covered by the text \"Press T to chat\" of /Screen/Hint"},
            {R"(<Object name="Badge"><Rect size="160 60"/><Image/>
                  <Object name="Long"><Rect size="100 40"/><Text text="Unbreakable_words_run_out" wrap="0"/></Object>
                </Object>)",
             "\"Unbreakable_words_run_out\" runs past its box /Screen/Badge by"},
            {R"(<Object name="Cut"><Rect size="100 40"/><Mask/><Image/>
                   <Object name="Words"><Rect size="300 40"/><Text text="Longer than its mask" color="ink"/></Object>
                 </Object>)",
             "\"Longer than its mask\" is cut off by"},
            {R"(<Object name="Edge"><Rect anchor="right" at="150 0" size="300 60"/><Text text="At the right edge"/></Object>)",
             "\"At the right edge\" runs past the screen by"},
            {R"(<Object name="Raw"><Rect size="600 60"/><Text text="&lt;noparse>&lt;color=yellow>~&lt;/noparse>Ada"/></Object>)",
             "\"<color=yellow>~Ada\" shows the markup \"<color=yellow>\""},
            {R"(<Object name="Typed"><Rect size="600 60"/><Text text="TIP: &lt;noparse>&lt;&lt;/noparse>_"/></Object>)",
             "shows the markup \"<_\""},
        }) {
        SCOPED_TRACE(widgets);
        const std::vector<std::string> faults = FaultsOf(widgets);
        EXPECT_THAT(faults, Contains(HasSubstr(fault)));
    }
}

TEST_F(Readability, ABoxThatKeepsClearMovesOffWhatItWouldHideAndStaysWhereItIsClear) {
    // The notice's first spot is over the panel's title; the second over its button; the third is clear.
    const std::vector<std::string> faults = FaultsOf(format(R"({}
        <Object name="Notices"><Canvas sortOrder="200"/>
          <Object name="Notice"><Rect anchor="center" at="0 70" size="300 40"/><Image/>
            <KeepClear spots="0.5 0.5 0 70 | 0.5 0.5 0 -55 | 0.5 1 0 -10 | 0.5 0 0 10"/>
          </Object>
        </Object>)",
                                                            kPanel));
    EXPECT_THAT(faults, IsEmpty());
    EXPECT_EQ(Area::Of(The("Notice")).OnScreen().max.y, 710);
    Step(3);
    EXPECT_EQ(Area::Of(The("Notice")).OnScreen().max.y, 710);
}

TEST_F(Readability, ABoxThatFitsNoSpotAtItsSizeStandsAtAnotherUntilItsOwnFitsAgain) {
    // A control that fills the middle from top to bottom leaves room only for a narrow box beside it.
    const std::vector<std::string> faults = FaultsOf(R"(
        <Object name="Column"><Rect anchor="center-stretch" size="400 -20"/><Button/><Image color="yellow"/></Object>
        <Object name="Notices"><Canvas sortOrder="200"/>
          <Object name="Notice"><Rect anchor="top" at="0 -10" size="900 60"/><Image/>
            <KeepClear spots="0.5 1 0 -10 | 0 0.5 20 0" sizes="300 200"/>
          </Object>
        </Object>)");
    EXPECT_THAT(faults, IsEmpty());
    const auto box = [] { return Area::Of(The("Notice")).OnScreen(); };
    EXPECT_EQ(box().Size(), Vec2(300, 200));
    EXPECT_EQ(box().min.x, 20);
    Step(3);
    EXPECT_EQ(box().Size(), Vec2(300, 200));
    The("Column").SetActive(false);
    Step(1);
    EXPECT_EQ(box().Size(), Vec2(900, 60));
    EXPECT_EQ(box().max.y, 710);
}

}  // namespace
}  // namespace zt
