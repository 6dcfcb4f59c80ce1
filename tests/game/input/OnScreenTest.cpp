/*
 * Plays through simulated fingers, keys and a virtual gamepad, covering the on-screen controls,
 * the editor that moves them and the key binding screen. The first fixture opens one input prefab
 * at a time, finds its parts by object path and turns them into screen points to touch. A finger
 * stays down from one call to the next until it is lifted or all input is released, so the order
 * of the calls matters. The second fixture plays a run in a small school, by touch alone or after
 * the gamepad is lost.
 */
#include "engine/base/Strings.h"
#include "engine/input/VirtualPad.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "game/Platforms/PlatTools.h"
#include "game/core/InputManager.h"
#include "game/core/Settings.h"
#include "game/input/InteractScript.h"
#include "game/input/JoystickSetAxis.h"
#include "game/input/MobileTouchScript.h"
#include "support/SmallSchool.h"

namespace zt {
namespace {

class OnScreen : public Hands {
protected:
    void Open(std::string_view prefab) {
        Show(format(R"(<Prefab source="input/Platforms"/><Prefab source="input/{}"/>)", prefab));
        Step();
    }

    /// The first touch brings the controls up.
    void OpenControls() {
        Open("MobileControls");
        Finger(0, {});
        Finger(0, {}, false);
        Step();
    }

    // The path must exist beneath the named object, and the control must have a point on the
    // screen, since both results are used unchecked by the tests.
    static Vec2 Control(std::string_view path) { return Ui::ScreenCenter(*The("Student").FindChild(path)).value(); }
    static Vec2 Slot(std::string_view path) { return Ui::ScreenCenter(*The("Content").FindChild(path)).value(); }

    PlatPlayer& player = PlatTools::GetPlatformPlayer();
};

TEST_F(OnScreen, FingersWalkLookAndPressAtOnceUntilAKeyIsUsed) {
    OpenControls();
    Finger(0, Control("Joystick") + Vec2(0, 130));
    Finger(1, Control("Run"));
    // Finger 2 first lands and then drags 72 across, which gives a rotation of 18, a quarter for
    // each unit.
    Finger(2, {640, 400});
    Finger(2, {712, 400});
    EXPECT_NEAR(JoystickSetAxis::forward, 1, 0.001);
    EXPECT_FLOAT_EQ(MobileTouchScript::xRotation, 18);
    // Run stays on after its finger is lifted. The look finger has not moved since, so its
    // rotation is back at 0.
    Finger(1, Control("Run"), false);
    EXPECT_TRUE(player.GetButton("Run"));
    EXPECT_EQ(MobileTouchScript::xRotation, 0);

    // An interaction lasts for a single step, even though the finger is still down.
    Finger(3, Control("Interact"));
    EXPECT_TRUE(InteractScript::isInteracting);
    Step();
    EXPECT_FALSE(InteractScript::isInteracting);

    // Finger 0 still holds the joystick here, so hiding the controls must itself let go of the
    // stick and the buttons.
    The("MobileControls").SetActive(false);
    EXPECT_FALSE(player.GetButton("Interact") || player.GetButton("Run") || JoystickSetAxis::forward != 0);
    The("MobileControls").SetActive(true);
    Input::ReleaseAll();
    Step(2);
    Tap(Key::W);
    EXPECT_FALSE(The("Controls").IsActive());
}

TEST_F(OnScreen, AControlThatIsHeldMovedAndPinchedStaysSoInPlay) {
    Open("LayoutEditor");
    const Vec2 home = Control("Run");
    Finger(0, home);
    StepSeconds(0.5f);
    // Half a second is too short a hold to pick the control up, so lifting the finger elsewhere
    // stores nothing.
    Finger(0, {500, 150}, false);
    Step();
    EXPECT_FALSE(Settings::HasKey("MobileC_Run"));

    Finger(0, home);
    StepSeconds(1.1f);
    Finger(0, {500, 150});
    // The second finger lands 100 away from the first and moves to 150, which scales the control
    // by 1.5. The control follows the midpoint of the two: between 500 and 650 that is 575.
    Finger(1, {600, 150});
    Finger(1, {650, 150});
    Input::ReleaseAll();
    Step(2);

    // After a restart the place and the size must come from the settings, not from objects left
    // over from the editor.
    Restart();
    OpenControls();
    EXPECT_LT(glm::distance(Control("Run"), Vec2(575, 150)), 0.1f);
    EXPECT_FLOAT_EQ(The("Student").FindChild("Run")->LocalScale().x, 1.5f);

    // This value cannot be read as a stored layout, so the control falls back to its default and
    // the failure is reported.
    Settings::SetString("MobileC_Drop", "1,2");
    Open("LayoutEditor");
    EXPECT_THAT(TakeFailures(), testing::Contains("Unable to get position for Drop returning default"));
    // In play a key hides the touch controls; the editor has to stay usable after one, or Reset
    // could not be clicked.
    Tap(Key::W);
    Click("Reset");
    EXPECT_EQ(Control("Run"), home);
    EXPECT_FALSE(Settings::HasKey("MobileC_Run"));
}

TEST_F(OnScreen, TheBindingScreenTakesTheNextPress) {
    Open("KeyBindScreen");
    // The hint names the slot under the pointer; in a row that goes two ways, by the way it goes.
    PointAt(Slot("Strafe/Alternative"));
    Step();
    EXPECT_THAT(Ui::VisibleTexts(),
                testing::Contains(testing::StartsWith("Step right / left: the key for left. Click")));
    // A click makes the slot wait for a press and puts its present key between angle marks.
    ClickAt(Slot("Run/Main"));
    EXPECT_THAT(Ui::VisibleTexts(), testing::Contains("> LeftShift <"));
    EXPECT_THAT(Ui::VisibleTexts(), testing::Contains("Run: the main binding. Press the new key or button."));
    Tap(Key::RightShift);
    EXPECT_EQ(player.GetKeyName("Run"), "RightShift");

    ClickAt(Slot("Run/Alternative"));
    // The first press ends the waiting, so the mouse button is bound and the J that follows
    // changes nothing.
    Hold(Key::Mouse0);
    Hold(Key::Mouse0, false);
    Tap(Key::J);
    EXPECT_EQ(player.GetKeyName("Run", true), "Left Mouse Button");
    {
        // The pad exists only within this block. While it does, GetKeyName names the pad's binding
        // in place of the key's.
        VirtualPad pad;
        Step();
        EXPECT_THAT(Ui::VisibleTexts(), testing::Contains("Left Trigger"));
        // The alternative slot does not rebind the pad, so Left Trigger stays. Once the main slot
        // is chosen, DPadLeft is taken without a second call to Press.
        ClickAt(Slot("Run/Alternative"));
        pad.Press(PadButton::DPadLeft);
        Step();
        EXPECT_EQ(player.GetKeyName("Run"), "Left Trigger");
        ClickAt(Slot("Run/Main"));
        Step();
        EXPECT_EQ(player.GetKeyName("Run"), "DPad Left");
        // The pad has a column of its own, and the key columns go on naming keys.
        const auto shown = [](std::string_view cell) {
            return The("Content").FindChild(cell)->GetInChildren<Text>()->text;
        };
        EXPECT_EQ(shown("Run/Pad"), "DPad Left");
        EXPECT_EQ(shown("Run/Main"), "RightShift");
    }
    Step();
    Click("Reset");
    EXPECT_THAT(Ui::VisibleTexts(), testing::Contains("LeftShift"));
}

using InputInARun = SmallSchool;

TEST_F(InputInARun, TouchAlonePlaysIt) {
    Begin();
    const auto tap = [this](Vec2 point) {
        Finger(1, point);
        Finger(1, point, false);
    };
    // The controls come up on a first touch, so this one is spent before the joystick is looked
    // for.
    tap({});
    Step();
    Finger(0, CenterOf("Joystick") + Vec2(0, 100));
    StepSeconds(1);
    EXPECT_GT(player->Position().z, 8);

    // The item goes into slot 4 while another slot is selected, so the tap on the slot has to
    // select it before Use can spend it.
    gc->GetItem(4, Item::EnergyBar);
    tap(CenterOf("ItemSlot4"));
    EXPECT_EQ(gc->itemSelected, 4);
    tap(*Ui::ScreenCenter(*The("Student").FindChild("Use")));
    EXPECT_EQ(gc->SelectedItem(), Item::Nothing);
    tap(*Ui::ScreenCenter(*The("Student").FindChild("Pause")));
    EXPECT_TRUE(gc->gamePaused);
}

TEST_F(InputInARun, ALostPadStopsItUntilThePlayerGoesOnWithout) {
    Begin();
    InputManager::lostControllerSignal = true;
    Step(2);
    EXPECT_EQ(Time::Scale(), 0);
    // The signal is still set when time runs again, so it is the player's choice that resumes
    // play, not a pad that came back.
    Click("UsePC");
    Step(2);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(Ui::ShowingText("Controller lost"), testing::IsEmpty());
    // The signal is static and has to be cleared for the tests that follow.
    InputManager::lostControllerSignal = false;
}

}  // namespace
}  // namespace zt
