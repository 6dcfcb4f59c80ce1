/*
 * Steers menus by keys and by a virtual pad, and checks where the selection lands and what it
 * presses. The choice of the nearest box is tested alone on plain boxes; the other tests show a
 * screen with an event system, tap, and ask Navigation where the selection is shown. The first key
 * or pad press only makes the selection appear, so each walk through a screen counts one press
 * more than its moves. Some effects, such as focus, scrolling or a closed list, are read only
 * after a further Step.
 */
#include "engine/base/Strings.h"
#include "engine/input/Cursor.h"
#include "engine/input/VirtualPad.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Navigation.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "support/Hands.h"

namespace zt {
namespace {

struct Choice {
    const char* what;
    Box from;
    Vec2 direction;
    std::vector<Box> boxes;
    // Index into boxes, or nothing where no box lies that way.
    std::optional<size_t> chosen;
};

TEST(SteeringChoice, TheNearestBoxThatWayIsChosenEdgeToEdgeAndInLine) {
    const Box story{{120, 375}, {360, 590}};
    const Box opening{{385, 375}, {630, 590}};
    const Box stealthy{{245, 140}, {500, 355}};
    const Box row{{0, 100}, {100, 150}};
    // Wherever a box is expected it stands second, so a search that took the first would fail. In
    // the gap case the first box is only 10 below but 200 to the side, and loses to one 160
    // straight below. In the last case both are 50 away, and the row's height overlaps the first
    // by 10 and the second by 30.
    const std::vector<Choice> choices{
        {"a neighbour beats a box of the next row set off by half", story, {1, 0}, {stealthy, opening}, 1},
        {"down into a row set off by half", story, {0, -1}, {opening, stealthy}, 1},
        {"nothing lies that way", story, {-1, 0}, {opening, stealthy}, std::nullopt},
        {"the nearer of a column", row, {0, -1}, {{{0, -100}, {100, -50}}, {{0, 0}, {100, 50}}}, 1},
        {"a gap to the side costs more than one along",
         row,
         {0, -1},
         {{{300, 60}, {400, 90}}, {{0, -100}, {100, -60}}},
         1},
        {"a box straight beside is not above", row, {0, 1}, {{{200, 100}, {300, 150}}}, std::nullopt},
        {"of two as near, the one more in line", row, {1, 0}, {{{150, 40}, {250, 110}}, {{150, 120}, {250, 190}}}, 1},
    };
    for (const Choice& choice : choices) {
        EXPECT_EQ(Navigation::Nearest(choice.from, choice.direction, choice.boxes), choice.chosen) << choice.what;
    }
}

class Steering : public Hands {
protected:
    // The cancel mark is what lets Escape, or B on a pad, press this button without selecting it.
    static constexpr std::string_view kWayBack =
        R"(<Prefab source="ui/Button" name="Back" label="Back" anchor="top-right" at="-20 -20"><Button cancel="1"/></Prefab>)";

    void ShowScreen(std::string_view widgets, std::string_view more = "") {
        Show(format(R"(<Object name="Events"><EventSystem/></Object>
                       <Object name="Screen"><Canvas/>{}{}</Object>)",
                    widgets, more));
    }

    void CountClicks(std::string_view name) {
        Button& button = *The(name).Get<Button>();
        // The listener keeps a view of the name, not a copy, so the characters must outlive the
        // button; string literals do. Names are stored in order, which lets tests check the
        // sequence of clicks as well.
        button.onClick.AddListener(button, [this, name] { clicked.emplace_back(name); });
    }

    static bool IsShownOn(std::string_view name) { return Navigation::IsShownOn(The(name)); }

    std::vector<std::string> clicked;
};

TEST_F(Steering, EachKindOfControlAnswersTheKeys) {
    ShowScreen(R"(<Object name="Column"><Rect size="600 700"/><Layout spacing="8" align="top"/>
                    <Prefab source="ui/Button" name="Go" label="Go"/>
                    <Prefab source="ui/Toggle" name="Loud" label="Loud"/>
                    <Prefab source="ui/Slider" name="Volume" size="400 40" value="0.5"/>
                    <Prefab source="ui/Dropdown" name="Mode" options="Low | Middle | High"/>
                    <Prefab source="ui/TextField" name="Name"/>
                  </Object>)",
               kWayBack);
    CountClicks("Go");
    CountClicks("Back");

    Tap(Key::DownArrow);
    EXPECT_TRUE(IsShownOn("Go")) << "the first key only shows the selection, on the first control read";
    Tap(Key::Return);
    EXPECT_THAT(clicked, testing::ElementsAre("Go"));

    Tap(Key::DownArrow);
    Tap(Key::Return);
    EXPECT_TRUE(The("Loud").Get<Toggle>()->IsOn());

    Tap(Key::DownArrow);
    Slider& volume = *The("Volume").Get<Slider>();
    // One press moves this slider by 0.05, so right once and left twice goes 0.5, 0.55, 0.5, 0.45.
    Tap(Key::RightArrow);
    EXPECT_FLOAT_EQ(volume.Value(), 0.55f);
    Tap(Key::LeftArrow);
    Tap(Key::LeftArrow);
    EXPECT_FLOAT_EQ(volume.Value(), 0.45f);

    Tap(Key::DownArrow);
    Dropdown& mode = *The("Mode").Get<Dropdown>();
    // A closed dropdown steps through its options in place, here from Low to Middle; Return is
    // what opens the list.
    Tap(Key::RightArrow);
    EXPECT_EQ(mode.Value(), 1);
    Tap(Key::Return);
    EXPECT_EQ(Navigation::Selected()->GetInChildren<Text>()->text, "Middle") << "the open list starts at the choice";
    Tap(Key::DownArrow);
    Tap(Key::Return);
    EXPECT_EQ(mode.Value(), 2);
    Step();
    EXPECT_TRUE(IsShownOn("Mode")) << "a closed list gives the selection back";
    Tap(Key::Return);
    Tap(Key::Escape);
    Step();
    EXPECT_TRUE(IsShownOn("Mode") && mode.Value() == 2) << "the way back closes an open list and changes nothing";

    Tap(Key::DownArrow);
    Step();
    EXPECT_TRUE(The("Name").Get<TextField>()->IsFocused()) << "a field takes the keys when the selection arrives";
    Act(Input::TextEvent{"Tovin"});
    // While the field has focus, left moves the caret instead of the selection, so Backspace
    // removes the i. Up is not used for editing and leaves the field.
    Tap(Key::LeftArrow);
    Tap(Key::Backspace);
    EXPECT_EQ(The("Name").Get<TextField>()->Value(), "Tovn");
    Tap(Key::UpArrow);
    Step();
    EXPECT_TRUE(IsShownOn("Mode") && !Ui::IsTyping());

    // This is the second Escape, yet Back is clicked once: the first went to the open list and did
    // not reach the button.
    Tap(Key::Escape);
    EXPECT_THAT(clicked, testing::ElementsAre("Go", "Back"));
    EXPECT_FALSE(Input::WentDown(Key::Escape)) << "the game does not see a press that the menu used";
}

TEST_F(Steering, TheSelectionFollowsTheTopScreenAndHidesForTheMouse) {
    ShowScreen(R"(<Prefab source="ui/Button" name="Left" label="Left" at="-300 0"/>
                  <Prefab source="ui/Button" name="Right" label="Right" at="300 0"/>
                  <Object name="Cover" active="0"><Image color="ink 0.5"/>
                    <Prefab source="ui/Button" name="Inside" label="Inside"/>
                  </Object>
                  <Object name="Later"><Canvas sortOrder="5"/>
                    <Prefab source="ui/Button" name="Corner" label="Corner" anchor="top-right" at="-20 -20">
                      <Button interactable="0"/>
                    </Prefab>
                  </Object>)");
    // The first press shows the selection on Left and the second moves it to Right.
    Tap(Key::RightArrow);
    Tap(Key::RightArrow);
    EXPECT_TRUE(IsShownOn("Right")) << "a canvas with nothing to press does not take the keys";

    The("Cover").SetActive(true);
    // The change of screen is noticed in a frame, so the selection is asked for only after a Step.
    Step();
    EXPECT_TRUE(IsShownOn("Inside")) << "what covers the screen takes the selection";
    The("Cover").SetActive(false);
    Step();
    EXPECT_TRUE(IsShownOn("Right")) << "and gives it back";

    PointAt(CenterOf("Left"));
    EXPECT_FALSE(Navigation::IsShown());
    Tap(Key::DownArrow);
    EXPECT_TRUE(IsShownOn("Right")) << "the first key shows the selection where it was, not where the mouse is";

    Tap(Key::Escape);
    EXPECT_TRUE(Input::WentDown(Key::Escape)) << "with no way back on the screen, Escape is the game's";

    Cursor::SetLock(CursorLock::Locked);
    Tap(Key::RightArrow);
    EXPECT_FALSE(Navigation::IsShown());
}

TEST_F(Steering, AControlThatIsOffKeepsTheSelectionAndIsPassedOver) {
    ShowScreen(R"(<Object name="Row"><Rect size="900 80"/><Layout flow="row" spacing="8" align="left"/>
                    <Prefab source="ui/Button" name="Page" label="Page"/>
                    <Prefab source="ui/Button" name="Shown" label="Shown"><Button interactable="0"/></Prefab>
                    <Prefab source="ui/Slider" name="Level" size="200 40" value="0.95"/>
                  </Object>)");
    CountClicks("Page");
    Tap(Key::RightArrow);
    // Switched off only now, once it is selected: a button that is off from the start, like Shown,
    // would not be chosen.
    The("Page").Get<Button>()->interactable = false;
    Tap(Key::Return);
    EXPECT_TRUE(IsShownOn("Page") && clicked.empty()) << "the tab of the page that shows keeps the selection";
    Tap(Key::RightArrow);
    EXPECT_TRUE(IsShownOn("Level")) << "a control that is off is passed over";
    // The first press takes 0.95 to 1; the second finds the slider at its end and nothing further
    // right, so both value and selection stay.
    Tap(Key::RightArrow);
    Tap(Key::RightArrow);
    EXPECT_FLOAT_EQ(The("Level").Get<Slider>()->Value(), 1);
    Tap(Key::LeftArrow);
    EXPECT_TRUE(IsShownOn("Level")) << "a slider takes left and right while it can move";

    Navigation::StandAside();
    Tap(Key::LeftArrow);
    EXPECT_TRUE(Input::WentDown(Key::LeftArrow)) << "a game that stands the steering aside gets the keys";
    // The left before StandAside had taken 1 back to 0.95; the one after it must not move the
    // slider again.
    EXPECT_FLOAT_EQ(The("Level").Get<Slider>()->Value(), 0.95f);
}

TEST_F(Steering, AScrollViewBringsTheSelectionIntoSight) {
    ShowScreen(R"(<Prefab source="ui/ScrollView" name="List" size="400 150" spacing="0"><Child path="View/Content">
                    <Prefab source="ui/Button" name="First" label="First" size="300 100"/>
                    <Prefab source="ui/Button" name="Second" label="Second" size="300 100"/>
                    <Prefab source="ui/Button" name="Third" label="Third" size="300 100"/>
                  </Child></Prefab>)");
    // The first press shows the selection on First, so three presses reach Third. It lies 200 to
    // 300 down a content of 300 in a view of 150, and showing it whole needs the full 150 of
    // scrolling.
    for (int press = 0; press < 3; ++press) Tap(Key::DownArrow);
    Step();
    EXPECT_TRUE(IsShownOn("Third"));
    EXPECT_FLOAT_EQ(The<ScrollView>().Progress(), 1);
    // Half of Second is still in the view, so the test does not ask for Third alone.
    EXPECT_THAT(Ui::VisibleTexts(), testing::Contains("Third"));
}

TEST_F(Steering, APadSteersAsTheKeysDo) {
    ShowScreen(R"(<Object name="Column"><Rect size="300 700"/><Layout spacing="8" align="top"/>
                    <Prefab source="ui/Button" name="One" label="One"/>
                    <Prefab source="ui/Button" name="Two" label="Two"/>
                    <Prefab source="ui/Button" name="Three" label="Three"/>
                    <Prefab source="ui/Button" name="Four" label="Four"/>
                  </Object>)",
               kWayBack);
    CountClicks("Three");
    CountClicks("Back");
    VirtualPad pad;
    // The frame after the release lets the next press of the same button count as a new one.
    const auto press = [&](PadButton button) {
        pad.Press(button);
        Step();
        pad.Press(button, false);
        Step();
    };
    press(PadButton::DPadDown);
    press(PadButton::DPadDown);
    EXPECT_TRUE(IsShownOn("Two"));

    // A positive LeftY steers down. Within 0.3 seconds it moves once, to Three, and by 0.6 the
    // held stick has repeated once, to Four.
    pad.Push(PadAxis::LeftY, 1);
    StepSeconds(0.3f);
    EXPECT_TRUE(IsShownOn("Three")) << "a tilt moves once, and repeats only when held";
    StepSeconds(0.3f);
    EXPECT_TRUE(IsShownOn("Four"));
    // Swinging straight to the other side counts as a new tilt and moves back up to Three; two
    // frames are too short for a repeat.
    pad.Push(PadAxis::LeftY, -1);
    Step(2);
    pad.Push(PadAxis::LeftY, 0);
    Step();
    press(PadButton::A);
    press(PadButton::B);
    EXPECT_THAT(clicked, testing::ElementsAre("Three", "Back"));
}

}  // namespace
}  // namespace zt
