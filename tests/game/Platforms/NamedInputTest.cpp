/*
 * Drives the named buttons and axes through simulated keys, mouse and pad, and checks what the
 * game reads from them. Events are sent first and take effect when a frame runs, so nearly every
 * check follows a Step. The fixture shows the input prefab, and a simulated restart shows it
 * again, which is how saved binds are told apart from those in memory. Later tests cover faults
 * and rumble, whose timing must hold with the time scale at zero.
 */
#include "engine/app/Frame.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualPad.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "game/Platforms/ConsoleLogger.h"
#include "game/Platforms/Controller.h"
#include "game/Platforms/CurrentDevice.h"
#include "game/Platforms/PlatTools.h"
#include "game/Platforms/PlatformsErrorMessage.h"
#include "game/input/Hang.h"
#include "game/input/InteractScript.h"
#include "support/Stage.h"

namespace zt {
namespace {

constexpr std::string_view kPlatforms = R"(<Prefab source="input/Platforms"/>)";

class NamedInput : public Stage {
protected:
    NamedInput() { Show(kPlatforms); }

    // The key stays down after this returns; a second call with down set to false releases it.
    void Hold(Key key, bool down = true) {
        Input::Send(Input::KeyEvent{key, down});
        Step();
    }

    // Demands both halves: the button follows the press and lets go with the release. A button
    // that something else holds down therefore counts as not driven.
    bool Drives(Key key, std::string_view button) {
        Hold(key);
        const bool held = player.GetButton(button);
        Hold(key, false);
        return held && !player.GetButton(button);
    }

    void StartAgain() {
        Restart();
        Show(kPlatforms);
    }

    PlatPlayer& player = PlatTools::GetPlatformPlayer();
};

TEST_F(NamedInput, KeysAndMouseDriveAxesAndButtons) {
    Hold(Key::S);
    EXPECT_EQ(player.GetAxisRaw("Forward"), -1);
    // S is still down here, so W has to win over it for the axis to read 1.
    Hold(Key::W);
    EXPECT_EQ(player.GetAxisRaw("Forward"), 1);

    for (const Key key : {Key::Mouse0, Key::E}) {
        Hold(key);
        // Interacting lasts for a single frame, while the button itself stays down as long as the
        // key does.
        EXPECT_TRUE(InteractScript::isInteracting);
        Step();
        EXPECT_FALSE(InteractScript::isInteracting);
        EXPECT_TRUE(player.GetButton("Interact"));
        Hold(key, false);
        EXPECT_TRUE(player.GetButtonUp("Interact"));
    }

    Input::Send(Input::WheelEvent{-1});
    Step();
    EXPECT_LT(player.GetAxisRaw("ItemScroll"), 0);
}

TEST_F(NamedInput, TurningDoesNotDependOnTheFrameRate) {
    VirtualPad pad;
    // Both rounds last one second. The mouse's 960 units are split into 32 or 4 a frame and must
    // not be scaled by frame time; the stick is held, so its turn must be: 180 a second is 6 a
    // frame at 30 frames and 0.75 at 240.
    for (const int frames : {30, 240}) {
        pad.Push(PadAxis::RightY, -1);
        Vec2 turned{};
        for (int frame = 0; frame < frames; ++frame) {
            Input::Send(Input::MouseMotionEvent{{960.0f / static_cast<float>(frames), 0}});
            RunFrame(1.0f / static_cast<float>(frames));
            turned += Vec2(player.GetTurn("Look"), player.GetTurn("LookUp"));
        }
        EXPECT_NEAR(turned.x, 96, 0.1);
        EXPECT_NEAR(turned.y, 180, 0.1);
    }
}

TEST_F(NamedInput, APadDrivesThemAndNamesThePrompts) {
    EXPECT_EQ(player.GetKeyName("Use"), "Right Mouse Button");
    VirtualPad pad;
    // The prompts change to the pad's names once a frame has run with it connected.
    Step();
    EXPECT_EQ(player.GetKeyName("Use"), "Right Trigger");
    EXPECT_EQ(player.GetKeyName("ItemLeft", true), "Left Bumper");

    pad.Press(PadButton::A);
    pad.Press(PadButton::DPadUp);
    pad.Push(PadAxis::LeftX, -1);
    Step();
    EXPECT_TRUE(InteractScript::isInteracting && player.GetButtonDown("AdvancedMap"));
    EXPECT_EQ(player.GetAxis("Strafe"), -1);

    int presses = 0;
    // Half travel, full travel twice and release make one pull, so GetButtonDown may report it in
    // one frame only.
    for (const float travel : {0.5f, 1.0f, 1.0f, 0.0f}) {
        pad.Push(PadAxis::RightTrigger, travel);
        Step();
        presses += player.GetButtonDown("Use") ? 1 : 0;
    }
    EXPECT_EQ(presses, 1);

    Controller::DisablePad();
    // No frame runs in between: disabling silences the stick at once, although it is still pushed.
    EXPECT_EQ(player.GetAxis("Strafe"), 0);
    Controller::EnablePad();
}

TEST_F(NamedInput, BindsSurviveARestartAndWhatTheyReplacedStaysGone) {
    player.SetKeyBind("Use", false, Key::Alpha7);
    // MouseButton counts from one and Key from zero, so Mouse5 here is the button that Key::Mouse4
    // presses below and that the prompt calls "Mouse 4".
    player.SetMouseBind("Run", false, MouseButton::Mouse5);
    player.SetDPadBind("Forward", ControllerDPad::AxisY);
    // A saved bind that cannot be read must leave Jump on its default, Space.
    Preferences::SetString("Jump_pASKey", "MouseButton_Nonsense");
    EXPECT_EQ(Preferences::GetString("Run_pASKey", ""), "MouseButton_Mouse5");
    StartAgain();

    EXPECT_TRUE(Drives(Key::Alpha7, "Use") && Drives(Key::Mouse4, "Run") && Drives(Key::Space, "Jump"));
    EXPECT_FALSE(Drives(Key::Mouse1, "Use") || Drives(Key::LeftShift, "Run"));
    EXPECT_EQ(player.GetKeyName("Use"), "7");
    EXPECT_EQ(player.GetKeyName("Run"), "Mouse 4");

    VirtualPad pad;
    pad.Push(PadAxis::LeftY, -1);
    pad.Press(PadButton::DPadDown);
    Step();
    EXPECT_EQ(player.GetAxis("Forward"), -1);

    player.ResetKeyBind("Use");
    EXPECT_TRUE(Drives(Key::Mouse1, "Use"));
    // The reset must be saved as well, or the restart would bring Alpha7 back.
    StartAgain();
    EXPECT_FALSE(Drives(Key::Alpha7, "Use"));
}

TEST_F(NamedInput, FaultsAreReportedAndTheGameGoesOn) {
    // Names are case-sensitive: "run" is reported and reads as not pressed, while "Run" exists.
    EXPECT_FALSE(player.GetButton("run"));
    EXPECT_THAT(TakeFailures(),
                testing::ElementsAre("[Varnel Input Platforms, ERROR] The button run could not be found."));
    EXPECT_THROW(PlatPlayer().ResetKeyBind("Run"), PlatformsErrorException);

    The("Chat").SetName("PList");
    EXPECT_THROW(player.GetButton("PList"), PlatformsErrorInputException);
    Time::SetScale(0);
    // With the scale at zero, both messages still stand after 14.5 seconds and are gone after
    // 15.5, so they count real time.
    StepSeconds(14.5f);
    EXPECT_EQ(FindAll<PlatformsErrorMessage>().size(), 2);
    StepSeconds(1);
    EXPECT_FALSE(Find<PlatformsErrorMessage>());
}

TEST_F(NamedInput, RumbleEndsInRealTimeWhateverTheScene) {
    VirtualPad pad;
    Time::SetScale(0);
    Step();
    CurrentDevice::VibrateDeviceAndController(1, 50, 0);
    // The scene is replaced halfway through: the one-second rumble must neither stop with the old
    // scene nor run on in the new one.
    Show(kPlatforms, "Another");
    StepSeconds(0.9f);
    EXPECT_EQ(pad.rumble, Vec2(1, 0));
    StepSeconds(0.2f);
    EXPECT_EQ(pad.rumble, Vec2(0));

    Hang::Play();
    StepSeconds(1);
    EXPECT_NEAR(pad.rumble.x, 0.2, 0.02);
    StepSeconds(0.4f);
    EXPECT_EQ(pad.rumble, Vec2(0));
}

}  // namespace
}  // namespace zt
