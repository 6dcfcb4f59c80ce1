/*
 * Builds small canvases from markup, then either reads back boxes, letters and visible texts, or
 * sends pointer, finger and key input and checks what the widgets' handlers heard. The fixture
 * keeps a click counter and the window size found at the start. Input takes effect in the order it
 * is sent, so later checks in a test often rest on the pointer, focus or value that earlier ones
 * left. Word breaking is tested without a canvas, by feeding the typesetter directly.
 */
#include "engine/base/Strings.h"
#include "engine/input/Cursor.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Typesetter.h"
#include "support/Hands.h"

namespace zt {
namespace {

using testing::ElementsAre;

class Interface : public Hands {
protected:
    // The window size outlives a test, so it is put back here; usualSize was read while the
    // fixture was built, before a test body could change it.
    ~Interface() override { Display::SetResolution(usualSize, Display::Mode()); }

    void ShowCanvas(std::string_view widgets) {
        Show(format(R"(<Object name="Screen"><Canvas/><CanvasGroup/>{}</Object>)", widgets));
    }

    void CountClicks(std::string_view name) {
        Button& button = *The(name).Get<Button>();
        button.onClick.AddListener(button, [this] { ++clicks; });
    }

    // Gives min x, min y, max x, max y with y upward, rounded so that tests can compare whole
    // numbers exactly.
    static Vec4 BoxOf(std::string_view name) {
        const Box box = Area::Of(The(name)).OnScreen();
        return glm::round(Vec4(box.min, box.max));
    }

    const Resolution usualSize = Display::CurrentResolution();
    int clicks = 0;
};

TEST_F(Interface, RectanglesFollowTheirAnchorsInAnyWindow) {
    ShowCanvas(R"(<Object name="Corner"><Rect anchor="top-right" at="-10 -20" size="100 50"/>
                    <Object name="Inner"><Rect anchor="stretch" margins="10 0 30 20"/></Object>
                  </Object>)");
    Display::SetResolution({640, 480}, ScreenMode::Windowed);
    // The canvas draws at half scale here: the 100 by 50 box becomes 50 by 25, and its corner
    // stands 5 and 10 pixels in from the top right, at 635, 470.
    EXPECT_EQ(BoxOf("Corner"), Vec4(585, 445, 635, 470));
    Display::SetResolution({3440, 1440}, ScreenMode::Windowed);
    // The scale is now 2, so Corner spans 3220, 1300 to 3420, 1400. The margins run left, bottom,
    // right, top and become 20, 0, 60 and 40 pixels.
    EXPECT_EQ(BoxOf("Inner"), Vec4(3240, 1300, 3360, 1360));

    Instantiate(The("Inner"), The("Corner")).SetName("Copy");
    EXPECT_EQ(BoxOf("Copy"), BoxOf("Inner"));
}

TEST_F(Interface, AGridWrapsItsActiveChildrenAndFitsAroundThem) {
    ShowCanvas(R"(<Object name="Grid"><Rect anchor="bottom-left" size="230 0"/>
                    <Layout flow="grid" spacing="10" padding="5" align="top-left" fit="1"/>
                    <Object name="A"><Rect size="100 40"/></Object>
                    <Object name="Off" active="0"><Rect size="100 40"/></Object>
                    <Object name="B"><Rect size="100 40"/></Object>
                    <Object name="C"><Rect size="100 20"/></Object>
                  </Object>)");
    // Two boxes take 5 + 100 + 10 + 100 + 5 = 220 of the 230 units, so C wraps, and Off takes no
    // cell. The height grows from 0 to fit the rows: 5 + 40 + 10 + 20 + 5 = 80.
    EXPECT_EQ(BoxOf("Grid"), Vec4(0, 0, 230, 80));
    EXPECT_EQ(BoxOf("B"), Vec4(115, 35, 215, 75));
    EXPECT_EQ(BoxOf("C"), Vec4(5, 5, 105, 25));
}

TEST_F(Interface, TextWrapsOrShrinksToItsRectangle) {
    ShowCanvas(
        R"(<Object name="Words"><Rect size="200 40"/><Text text="one two three four five" fontSize="40"/></Object>)");
    Text& text = The<Text>();
    EXPECT_LE(text.PreferredSize().x, 200);
    EXPECT_GT(text.PreferredSize().y, 80);

    text.minFontSize = 8;
    DrawList drawn;
    Ui::Draw(drawn);
    // With no vertices the loop below would pass without checking anything.
    ASSERT_FALSE(drawn.Vertices().empty());
    for (const DrawList::Vertex& vertex : drawn.Vertices()) {
        EXPECT_TRUE(Area::Of(text.object).OnScreen().Inset(Vec4(-1)).Contains(vertex.position));
    }
}

TEST_F(Interface, StruckWordsStandASpaceApartFromWordsThatFollowThemDirectly) {
    ShowCanvas(R"(<Object name="Words"><Rect size="600 60"/><Text fontSize="40" align="left"/></Object>)");
    Text& text = The<Text>();
    const auto widthOfZero = [&](const std::string& written) {
        text.text = written;
        // Offsets count shown letters, not tags, so letter 2 is the 0 in each spelling, and the
        // difference is its advance plus any gap set after it.
        return text.OffsetOf(3) - text.OffsetOf(2);
    };
    const float zero = widthOfZero("150112");
    text.text = "1 2";
    const float space = text.OffsetOf(2) - text.OffsetOf(1);
    ASSERT_GT(space, 5);

    struct Case {
        const char* written;
        float gap;
    };
    // Only struck text that ends right against a word gets a gap. With a typed space, letter 3 is
    // that space, so the 0 keeps its plain advance.
    for (const auto& [written, gap] : {Case{"<s>150</s>112", space},
                                       {"<s>150</s><color=red>112</color>", space},
                                       {"<s>150</s> 112", 0},
                                       {"<s>150112</s>", 0},
                                       {"<u>150</u>112", 0}}) {
        EXPECT_NEAR(widthOfZero(written) - zero, gap, 0.5f) << written;
    }
}

/// The lines that a text is set in, at `fontSize` in a box twice as tall, which may shrink it as far as `least`.
std::vector<std::string> LinesOf(const std::string& text, float width, float fontSize, float least) {
    Typesetter typesetter;
    typesetter.Set({.text = text, .fontSize = fontSize, .minFontSize = least}, {{0, 0}, {width, fontSize * 2.5f}});
    std::vector<std::string> lines;
    std::optional<float> baseline;
    for (const Typesetter::Letter& letter : typesetter.Letters()) {
        // Blanks are skipped so that they never show up in the expected lines. The unset baseline
        // differs from the first letter's, which creates the first line before back() is used.
        if (letter.code <= ' ') continue;
        if (baseline != letter.pen.y) lines.emplace_back();
        baseline = letter.pen.y;
        lines.back() += static_cast<char>(letter.code);
    }
    return lines;
}

TEST_F(Interface, AWordBreaksWhereNamesJoinWordsOrOnceTheTextCanShrinkNoFurther) {
    // The box is as wide as one word is at 20, and the text asks for 28.
    Typesetter measured;
    measured.Set({.text = "Bartholomew", .fontSize = 20}, {{0, 0}, {1000, 100}});
    const float width = measured.Extent().x;
    struct Case {
        std::string text;
        float least;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        {"Bartholomew", 10, {"Bartholomew"}},
        {"Bartholomew_Twenty", 10, {"Bartholomew_", "Twenty"}},
        {"Ann Marie", 10, {"Ann", "Marie"}},
        {"Cyd_Three", 0, {"Cyd_", "Three"}},
    };
    for (const Case& next : cases) {
        EXPECT_EQ(LinesOf(next.text, width, 28, next.least), next.lines) << next.text;
    }
    // Where it cannot shrink, the word is broken, and nothing of it is lost.
    const std::vector<std::string> broken = LinesOf("Bartholomew", width, 40, 30);
    // At 30, its least size, the word is about half as wide again as the box, so it has to split.
    EXPECT_GT(broken.size(), 1U);
    EXPECT_EQ(Join(broken, ""), "Bartholomew");
}

TEST_F(Interface, AClickNeedsPressAndReleaseOnAnUncoveredLiveButton) {
    ShowCanvas(R"(<Prefab source="ui/Button" name="Go" label="Go" scale="1 1 0" yaw="180"/>
                  <Prefab source="ui/Panel" name="Cover" active="0"/>
                  <Object name="Events"><EventSystem/></Object>)");
    CountClicks("Go");
    // Taking the count back to 0 keeps one check from leaking into the next, and comparing with 1
    // also fails a click counted twice.
    const auto isClicked = [&] {
        Click("Go");
        return std::exchange(clicks, 0) == 1;
    };
    EXPECT_TRUE(isClicked());

    Hold(Key::Mouse0);
    PointAt({5, 5});
    Hold(Key::Mouse0, false);
    EXPECT_EQ(clicks, 0);

    The("Cover").SetActive(true);
    // Both halves must be false: the cover stops the click and also the query whether the label
    // can be reached.
    EXPECT_FALSE(isClicked() || Ui::Reaches(CenterOf("Go"), *Ui::ShowingText("Go").at(0)));
    The("Cover").SetActive(false);

    The<CanvasGroup>().interactable = false;
    EXPECT_FALSE(isClicked());
    EXPECT_TRUE(The<Button>().IsHovered());
    The<CanvasGroup>().interactable = true;

    The("Events").SetActive(false);
    EXPECT_FALSE(isClicked());
    The("Events").SetActive(true);
    EXPECT_TRUE(isClicked() && Ui::Reaches(CenterOf("Go"), *Ui::ShowingText("Go").at(0)));

    // Nothing in this test unlocks the cursor again, so this check has to come last.
    Cursor::SetLock(CursorLock::Locked);
    EXPECT_FALSE(isClicked());
}

TEST_F(Interface, HandlersHearOnlyOfRealChanges) {
    ShowCanvas(R"(<Prefab source="ui/Slider" name="Volume" min="2" max="6" value="3"/>)");
    Slider& slider = *The("Volume").Get<Slider>();
    std::vector<float> heard;
    slider.onValueChanged.AddListener(slider, [&](float value) { heard.push_back(value); });
    // In a range of 2 to 6, setting 3 is no change, 9 is held to 6 and heard, and 7 is held to 6
    // again and stays silent.
    for (const float value : {3.0f, 9.0f, 7.0f}) slider.SetValue(value);
    slider.SetValueWithoutNotify(2);
    // Pressing the middle gives (2 + 6) / 2 = 4, and dragging to the far left gives 2.
    PointAt(CenterOf("Volume"));
    Hold(Key::Mouse0);
    PointAt({0, 0});
    EXPECT_THAT(heard, ElementsAre(6, 4, 2));
}

TEST_F(Interface, AListScrollsAndClipsAndADragIsNoClick) {
    ShowCanvas(R"(<Prefab source="ui/ScrollView" name="List" size="400 100" spacing="0"><Child path="View/Content">
                    <Prefab source="ui/Button" name="First" label="First" size="300 120"/>
                    <Prefab source="ui/Button" name="Last" label="Last" size="300 120"/>
                  </Child></Prefab>)");
    CountClicks("First");
    CountClicks("Last");
    EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("First"));
    // Last starts 120 down in a view 100 high, so this click must not reach it; the count is
    // checked after the drag.
    Click("Last");

    const Vec2 start = CenterOf("First");
    Finger(0, start);
    Finger(0, start + Vec2(0, 35));
    Finger(0, start + Vec2(0, 35), false);
    // The content is 240 high in a view of 100, which leaves 140 to scroll, and 35 / 140 = 0.25.
    EXPECT_FLOAT_EQ(The<ScrollView>().Progress(), 0.25f);
    EXPECT_EQ(clicks, 0);

    Step();
    ClickAt(start);
    Act(Input::WheelEvent{-10});
    EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("Last"));
}

TEST_F(Interface, ADropdownOpensOverEverythingAndTakesAChoice) {
    ShowCanvas(R"(<Prefab source="ui/Dropdown" name="Mode" anchor="bottom" options="Low | Middle | High" value="1"/>
                  <Prefab source="ui/Panel" name="Later" at="0 100" size="900 700"/>)");
    Click("Mode");
    // Later follows Mode in the canvas, so the open list has to come before it for both drawing
    // and clicks. Low shows only in the list, as the value is still Middle.
    ClickAt(Ui::ScreenCenter(*Ui::ShowingText("Low").at(0)).value());
    EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("Low"));

    Click("Mode");
    ClickAt({5, 5});
    EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("Low"));
}

TEST_F(Interface, AFieldEditsByCharacterAndMasksAPassword) {
    ShowCanvas(R"(<Prefab source="ui/TextField" name="Secret" password="1" limit="5"/>)");
    TextField& field = The<TextField>();
    std::vector<std::string> heard;
    field.onSubmit.AddListener(field, [&](const std::string& text) { heard.push_back("submit " + text); });
    field.onEndEdit.AddListener(field, [&](const std::string& text) { heard.push_back("end " + text); });
    Act(Input::TextEvent{"lost"});
    Click("Secret");
    Act(Input::TextEvent{"aéz"});
    Tap(Key::LeftArrow);
    Tap(Key::Backspace);
    // Backspace took the whole é, though it is two bytes, and left the caret between a and z. The
    // paste loses its line break and stops at the limit of 5 characters: a, ÷12, z.
    Input::SetClipboard("÷\n123");
    Hold(Key::LeftControl);
    Tap(Key::V);
    EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("*****"));
    Tap(Key::Return);
    EXPECT_TRUE(Ui::IsTyping());
    Step();
    EXPECT_FALSE(Ui::IsTyping());

    field.filter = TextFilter::Decimal;
    field.SetValue("");
    field.Focus();
    // The filter drops x, a minus that is not first and a second point, which leaves -1.5.
    // Clicking elsewhere ends the edit without a submit.
    Act(Input::TextEvent{"-1x.-.5"});
    ClickAt({5, 5});
    EXPECT_THAT(heard, ElementsAre("submit a÷12z", "end a÷12z", "end -1.5"));
}

}  // namespace
}  // namespace zt
