/*
 * Runs small animation controllers, written inline as XML, on a gate with one child, and checks
 * states, animated values and fired events after a counted stretch of time. The fixture mounts the
 * controller text, builds the scene that refers to it and hands back the animator; a test then
 * sets parameters, steps and reads the result. Expected values follow from the number of steps, at
 * 60 to the second. Faults in calls and in controller files are read back from the log.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Content.h"
#include "engine/base/Strings.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Time.h"
#include "support/Stage.h"
#include "support/Tone.h"

namespace zt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The controller name stands for the file that Write mounts under animations/. The sound source
// sits on the child, so a track without a path finds none on the gate itself.
constexpr std::string_view kGate = R"(<Object name="Gate"><Animator controller="test/Gate"/>
                                        <Object name="Leaf"><AudioSource/></Object></Object>)";

class Animation : public Stage {
protected:
    static void Write(std::string_view body) {
        const std::string_view parameters = R"(triggers="knock" bools="open | powered=1" integers="floor")";
        Content::Mount({{"animations/test/Gate.xml", format("<Controller {}>\n{}</Controller>", parameters, body)}});
    }
    // The controller is mounted first, because the scene names it and needs it when it is built.
    Animator& Run(std::string_view body) {
        Write(body);
        Show(kGate);
        return The<Animator>();
    }
};

TEST_F(Animation, TransitionsFollowTheirConditions) {
    Animator& animator = Run(R"(
        <State name="Shut"><Go to="Opening" when="open, powered, floor>1"/></State>
        <State name="Opening" length="1"><Go to="Open"/></State>
        <State name="Open"><Go to="Shut" when="knock, !open"/></State>)");
    // No transition out of Shut asks for the trigger, so it has to wait until Open does. Powered
    // is true by its default, and a floor of 1 is not above 1, so Shut holds at first.
    animator.SetTrigger("knock");
    animator.SetBool("open", true);
    animator.SetInteger("floor", 1);
    Step();
    EXPECT_EQ(animator.StateName(), "Shut");
    animator.SetInteger("floor", 2);
    // Opening's transition has no condition and waits for the state's length of 1 s: 0.9 s is
    // short of it, 1.1 s is past it.
    StepSeconds(0.9f);
    EXPECT_EQ(animator.StateName(), "Opening");
    StepSeconds(0.2f);
    EXPECT_EQ(animator.StateName(), "Open");

    animator.SetBool("open", false);
    Step();
    EXPECT_EQ(animator.StateName(), "Shut") << "the trigger was held";
    // Open is false here, so a knock that was still set would lead back to Shut within these two
    // steps.
    animator.Play("Open");
    Step(2);
    EXPECT_EQ(animator.StateName(), "Open") << "and then used up";

    // Deactivating puts back the first state and the declared defaults, which are 0 for floor but
    // 1 for powered.
    animator.object.SetActive(false);
    EXPECT_EQ(animator.StateName(), "Shut");
    EXPECT_EQ(animator.GetInteger("floor"), 0);
    EXPECT_TRUE(animator.GetBool("powered"));
}

TEST_F(Animation, FromAnyStateOnlyATriggerRestartsTheCurrentOne) {
    Animator& animator = Run(R"(
        <State name="Idle"/>
        <State name="Rise"><Track field="position" keys="0: 0 | 1: 0 10 0"/></State>
        <Go to="Rise" when="open"/><Go to="Rise" when="knock"/>)");
    // The flag stays true throughout. If it restarted Rise at each step, y would stay near 0
    // instead of reaching 10 * 0.5 = 5.
    animator.SetBool("open", true);
    StepSeconds(0.5f);
    EXPECT_NEAR(animator.Position().y, 5, 0.4f);
    animator.SetTrigger("knock");
    Step();
    EXPECT_EQ(animator.Position().y, 0);
}

TEST_F(Animation, KeysGlideOrStepAndEndExactly) {
    Animator& animator = Run(R"(<State name="Move">
        <Track path="Leaf" field="rotation" keys="0: 0 | 1: 0 360 0"/>
        <Track path="Leaf" field="AudioSource.volume" keys="0: 0 | 1: 1" ease="1"/>
        <Track path="Leaf" field="AudioSource.group" keys="0: Music | 0.5: Ambience"/>
        <Track path="Leaf" field="active" keys="0: 1 | 1: 0"/></State>)");
    auto& leaf = The<AudioSource>();
    // 15 steps are 0.25 s, and 360 * 0.25 = 90 degrees: the angles are blended as numbers, since 0
    // and 360 are the same rotation. The eased volume is 3 * 0.25² - 2 * 0.25³ = 0.156. A group
    // has no values in between, so Music holds until the key at 0.5.
    Step(15);
    EXPECT_NEAR(leaf.object.EulerAngles().y, 90, 0.1f);
    EXPECT_NEAR(leaf.volume, 0.156f, 0.01f);
    EXPECT_EQ(leaf.group, AudioGroup::Music);

    // Neither second moves the animation: first scaled time stands still, then real time is
    // multiplied by a speed of 0.
    Time::SetScale(0);
    StepSeconds(1);
    animator.realTime = true;
    animator.speed = 0;
    StepSeconds(1);
    EXPECT_NEAR(leaf.object.EulerAngles().y, 90, 0.1f);
    // 0.25 + 7 * 0.2 = 1.65 s overshoots the last key at 1 s, yet the volume must be exactly 1 and
    // not a value beyond it.
    animator.speed = 7;
    StepSeconds(0.2f);
    EXPECT_EQ(leaf.volume, 1);
    EXPECT_EQ(leaf.group, AudioGroup::Ambience);
    EXPECT_FALSE(leaf.object.IsActive());

    leaf.volume = 0.5f;
    Step();
    EXPECT_EQ(leaf.volume, 0.5f) << "an ended state writes no more";
    // The tracks lose their target before the state starts over, and the steps must get through
    // without it. The reference to the leaf is dead from here on.
    DestroyImmediate(leaf.object);
    animator.Restart();
    Step(2);
}

TEST_F(Animation, AFlipbookLoopsAndItsEventsFireOnceALapAtAnySpeed) {
    for (const char* name : {"Frame_9", "Frame_10", "Last"}) MountTone(name, 0.1f);
    std::vector<std::string> played;
    const Subscription listening = Audio::Started().Subscribe([&](const std::string& clip) { played.push_back(clip); });
    Animator& animator = Run(R"(<State name="Flip" loop="1">
        <Flipbook path="Leaf" field="AudioSource.clip" frames="Frame_9..10 | Last" fps="3"/>
        <Event time="0.5" call="Leaf:AudioSource.Play"/></State>)");
    std::vector<std::string> shown;
    // Three frames at 3 a second make a lap of 1 s. The looks fall at about 0.17, 0.5, 0.83 and
    // 1.17 s, the last one in the second lap.
    for (int look = 0; look < 4; ++look) {
        Step(look == 0 ? 10 : 20);
        shown.push_back(The<AudioSource>().clip.Name());
    }
    EXPECT_THAT(shown, ElementsAre("Frame_9", "Frame_10", "Last", "Frame_9"));
    EXPECT_THAT(played, ElementsAre("Frame_10"));
    // One step now covers 180 / 60 = 3 s, from 1.17 to 4.17, and passes the event at 1.5, 2.5 and
    // 3.5: three more plays after the first.
    animator.speed = 180;
    Step();
    EXPECT_EQ(played.size(), 4);
}

TEST_F(Animation, ACopyMovesItsOwnParts) {
    Animator& original = Run(R"(<State name="Shut"><Go to="Up" when="open"/></State>
                                <State name="Up"><Track path="Leaf" field="position" value="0 8 0"/></State>)");
    // The path Leaf has to lead to the copy's own child, or opening the copy would move the
    // original's.
    Object& copy = Instantiate(original.object);
    copy.Get<Animator>()->SetBool("open", true);
    Step();
    EXPECT_EQ(copy.Child(0).Position().y, 8);
    EXPECT_EQ(original.object.Child(0).Position().y, 0);
}

TEST_F(Animation, AWrongNameInACallIsLogged) {
    Animator& animator = Run(R"(<State name="Idle"/>)");
    // The name is declared, but as a bool, so it does not count as a trigger.
    animator.SetTrigger("open");
    animator.Play("Dance");
    EXPECT_THAT(TakeFailures(), ElementsAre(HasSubstr("no trigger \"open\""), HasSubstr("no state \"Dance\"")));
}

TEST_F(Animation, FaultsNameTheirFileAndLine) {
    for (const std::string_view fault : {
             R"(<Track path="Nowhere" field="active" value="1"/>)",
             R"(<Track field="AudioSource.volume" value="1"/>)",
             R"(<Track path="Leaf" field="AudioSource.playing" value="1"/>)",
             R"(<Track field="position" keys="1: 0 | 0: 1"/>)",
             R"(<Track field="scale" keys="0: big"/>)",
             R"(<Flipbook path="Leaf" field="AudioSource.clip" frames="Missing_0..2" fps="1"/>)",
             R"(<Event call="Leaf:AudioSource.Explode"/>)",
             R"(<Go to="Nowhere"/>)",
             R"(<Go to="Idle" when="shut"/>)",
         }) {
        Write(format("<State name=\"Idle\">\n{}</State>", fault));
        const Blueprint scene(XmlElement::Parse(format("<Scene>{}</Scene>", kGate), "scene"));
        Log::Guarded([&] { scene.BuildInto(Lifecycle::CreateHolder("")); });
        EXPECT_THAT(TakeFailures(), ElementsAre(HasSubstr("animations/test/Gate.xml:3"))) << fault;
    }
}

}  // namespace
}  // namespace zt
