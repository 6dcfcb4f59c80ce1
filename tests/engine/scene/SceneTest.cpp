/*
 * Checks the life of scenes and their components: callback order, destruction, routines, copies,
 * poses, prefabs and loading. A test shows a scene written as XML, steps frames and compares the
 * callbacks its witnesses wrote into one shared log. Heard empties that log as it returns it, so
 * each check sees only what happened since the last one. Exceptions thrown during a step or a load
 * do not reach the test directly; they are collected and read with TakeFailures.
 */
#include "engine/base/Content.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Signal.h"
#include "engine/scene/Time.h"
#include "support/Stage.h"

namespace zt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Shared by all witnesses and outliving each test, which is why the fixture's constructor clears
// it.
std::vector<std::string> heard;

/// Writes down its callbacks.
class Witness : public Component {
public:
    Ref<Witness> other;
    Refs<Object> things;
    int number = 0;
    Signal<int> onNumber;
    // Not part of Describe, so a test sets it from code once the scene stands.
    std::function<void()> onUpdate;

    static void Describe(Fields& fields) {
        fields.Optional("other", &Witness::other).Optional("things", &Witness::things);
        fields.Optional("number", &Witness::number).Optional("onNumber", &Witness::onNumber);
        // Lets a signal in the XML call Count by name. B:Witness.Count passes on the raised value,
        // while B:Witness.Count(100) passes 100 whatever is raised.
        fields.Action("Count", &Witness::Count);
    }

    void Count(int amount) { number += amount; }
    void Note(std::string_view what) const { heard.push_back(format("{} {}", Name(), what)); }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

// The step order of -1 puts its callbacks ahead of those of a plain Witness, even when it comes
// last in the scene. Its Describe replaces the inherited one, so other becomes required and an
// element without it is a fault.
class EarlyWitness : public Witness {
public:
    static constexpr int kStepOrder = -1;

    static void Describe(Fields& fields) { fields.Required("other", &Witness::other); }
};

const Registration<Witness> witnessRegistration{"Witness"};
const Registration<EarlyWitness> earlyRegistration{"EarlyWitness"};

class Scene : public Stage {
protected:
    Scene() { heard.clear(); }

    static std::vector<std::string> Heard() { return std::exchange(heard, {}); }
    static Witness& On(std::string_view name) { return *The(name).Get<Witness>(); }
};

// Never returns by itself, so it runs until something stops it. The wait passed in decides which
// clock it counts on, scaled or real.
Routine CountSeconds(Witness* witness, Wait (*wait)(float)) {
    for (;;) {
        co_await wait(1);
        ++witness->number;
    }
}

// Suspends before it throws, so the error has to travel through the awaiting routine on a later
// frame and not out of the call that started it.
Task<int> Answer(bool fail) {
    co_await NextFrame();
    if (fail) throw Error("no answer");
    co_return 42;
}

Routine Ask(Witness* witness, bool fail) {
    witness->number = co_await Answer(fail);
}

// Stopping takes effect at the next suspension: the line after StopAllRoutines still runs and sets
// 1, but the routine is not resumed to set 2.
Routine StopItself(Witness* witness) {
    co_await NextFrame();
    witness->StopAllRoutines();
    witness->number = 1;
    co_await NextFrame();
    witness->number = 2;
}

TEST_F(Scene, WakesEverythingBeforeAnyStartAndLeavesInactiveObjectsAsleep) {
    Show(R"(<Object name="A"><Witness/></Object>
            <Object name="Off" active="0"><Witness/></Object>
            <Object name="Idle"><Witness enabled="0"/></Object>
            <Object name="Early"><EarlyWitness other="/A"/></Object>)");
    // Idle's component is disabled, so it wakes but is neither enabled nor started. Off stays
    // silent until its object is activated; then it wakes and is enabled at once, and starts with
    // the next step.
    EXPECT_THAT(Heard(), ElementsAre("Early awake", "Early enable", "A awake", "A enable", "Idle awake", "Early start",
                                     "A start"));
    EXPECT_FALSE(FindObject("Off"));
    The("Off").SetActive(true);
    EXPECT_THAT(Heard(), ElementsAre("Off awake", "Off enable"));
    Step();
    EXPECT_THAT(Heard(), ElementsAre("Off start"));
    EXPECT_THAT(FindAll<Witness>(), ElementsAre(&On("A"), &On("Off"), &On("Idle"), &On("Early")));
}

TEST_F(Scene, DestructionWaitsForTheFrameEndAndThenReferencesThrow) {
    Show(R"(<Object name="A"><Witness other="@B"/></Object><Object name="B"><Witness/></Object>)");
    Heard();
    Witness& a = On("A");
    Destroy(The("B"));
    // B is only marked for destruction here, so this call still succeeds in the first step. In the
    // second step the reference is empty and using it throws.
    a.onUpdate = [&] { a.other->Count(1); };
    Step();
    EXPECT_THAT(TakeFailures(), IsEmpty());
    EXPECT_THAT(Heard(), ElementsAre("B disable", "B destroy"));
    EXPECT_FALSE(a.other);
    Step();
    EXPECT_THAT(TakeFailures(), ElementsAre(testing::HasSubstr("destroyed")));

    a.onUpdate = [&] {
        // The callbacks run inside this call, yet the rest of the update goes on using the
        // component, so its memory must last until the update returns. The second step adds no
        // further line.
        DestroyImmediate(a.object);
        a.Note("still here");
    };
    Step(2);
    EXPECT_THAT(Heard(), ElementsAre("A disable", "A destroy", "A still here"));
}

TEST_F(Scene, RoutinesKeepTheirOwnClockAndEndWithTheirObject) {
    Show(R"(<Object name="Scaled"><Witness/></Object><Object name="Real"><Witness/></Object>)");
    On("Scaled").StartRoutine(CountSeconds(&On("Scaled"), Seconds));
    On("Real").StartRoutine(CountSeconds(&On("Real"), RealSeconds));
    StepSeconds(1);
    Time::SetScale(0);
    StepSeconds(1);
    // Both count 1 in the first second. In the second one scaled time stands still, so only Real
    // goes on to 2.
    EXPECT_EQ(On("Scaled").number, 1);
    EXPECT_EQ(On("Real").number, 2);

    Time::SetScale(1);
    On("Real").Invoke(0.5f, [] { On("Real").number = 10; });
    // Switching the object off ends its counting routine, and switching it on again does not
    // revive it. Had the routine survived, it would have counted past the 10 set after half a
    // second.
    The("Real").SetActive(false);
    The("Real").SetActive(true);
    StepSeconds(2);
    EXPECT_EQ(On("Real").number, 10) << "the delayed call outlives the routine";
}

TEST_F(Scene, NestedRoutinesPassResultsAndFailuresAndMayStopThemselves) {
    Show(R"(<Object name="A"><Witness/></Object>)");
    Witness& a = On("A");
    a.StartRoutine(Ask(&a, false));
    a.StartRoutine(Ask(&a, true));
    Step();
    // The failing Ask never reaches its assignment, so the 42 from the other one stays.
    EXPECT_EQ(a.number, 42);
    EXPECT_THAT(TakeFailures(), ElementsAre("Error: no answer"));

    const RoutineHandle handle = a.StartRoutine(StopItself(&a));
    Step(3);
    EXPECT_EQ(a.number, 1);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Scene, ACopyPointsInsideItselfAndKeepsWhatPointedOutside) {
    Show(R"x(<Object name="Outside"/>
             <Object name="A"><Witness number="3" other="B" things="*|/Outside" onNumber="B:Witness.Count|B:Witness.Count(100)"/>
               <Object name="B"><Witness/></Object></Object>)x");
    Object& copy = Instantiate(The("A"));
    const Witness& witness = *copy.Get<Witness>();
    EXPECT_EQ(witness.number, 3);
    // The star stands for the children, so in the copy it yields the copy's own child, while
    // /Outside still means the same object as before.
    EXPECT_THAT(witness.things, ElementsAre(&copy.Child(0), &The("Outside")));
    witness.onNumber.Raise(5);
    // Raising 5 calls both listeners on the copy's B: 5 + 100 = 105. The original B hears nothing.
    EXPECT_EQ(witness.other->number, 105);
    EXPECT_EQ(On("B").number, 0);
}

TEST_F(Scene, ReparentingKeepsTheWorldPose) {
    Show(R"(<Object name="Parent" position="10 0 0" yaw="90" scale="2"/><Object name="A" position="10 0 4"/>)");
    The("A").SetParent(The("Parent"));
    EXPECT_LT(Distance(The("A").Position(), {10, 0, 4}), 1e-4);
    // The offset in the world is (0, 0, 4). Undoing the yaw of 90 gives (-4, 0, 0), and dividing
    // by the scale of 2 gives (-2, 0, 0).
    EXPECT_LT(Distance(The("A").LocalPosition(), {-2, 0, 0}), 1e-4);
    EXPECT_LT(Distance(The("A").Forward(), kForward), 1e-4);
}

TEST_F(Scene, APositionAskedBeforeThePoseIsRefreshedIsTheSameToTheBit) {
    Show(R"(<Object name="Top" position="1.3 -2.7 0.9" rotation="17 -33 61" scale="0.7 1.9 2.3">
              <Object name="Middle" position="-4.1 0.35 7.7" rotation="-71 13 4" scale="3.1 0.3 1.7">
                <Object name="A" position="0.11 5.3 -2.9"/></Object></Object>)");
    for (const Vec3 to : {Vec3(0.37f, -1.9f, 8.3f), Vec3(-123.4f, 0.001f, 77.7f)}) {
        Object& a = The("A");
        a.SetLocalPosition(to);
        const Vec3 early = a.Position();
        // Compared exactly, without a tolerance: the early answer must round just as the matrix
        // does, or an object would shift slightly once its pose is refreshed.
        EXPECT_EQ(early, Vec3(a.LocalToWorld()[3]));
        EXPECT_EQ(early, a.Position());
    }
}

TEST_F(Scene, AScaleAskedBeforeThePoseIsRefreshedFollowsItsParents) {
    Show(R"(<Object name="Top" scale="0.7 1.9 2.3"><Object name="Middle" scale="3.1 0.3 1.7">
              <Object name="A" scale="1.3 0.45 -2"/></Object></Object>)");
    Object& a = The("A");
    // Refreshes the pose first, so that the change to Middle leaves an outdated scale behind which
    // WorldScale must not return.
    a.LocalToWorld();
    The("Middle").SetLocalScale({2.9f, 5.1f, 0.37f});
    const Vec3 expected = The("Top").LocalScale() * Vec3(2.9f, 5.1f, 0.37f) * a.LocalScale();
    EXPECT_EQ(a.WorldScale(), expected);
    a.LocalToWorld();
    EXPECT_EQ(a.WorldScale(), expected);
}

TEST_F(Scene, AStepPassesOverWhatLeavesAheadOfItAndWhatComesBackBehindIt) {
    Show(R"(<Object name="A"><Witness/></Object><Object name="B"><Witness/></Object>
            <Object name="C"><Witness/></Object>)");
    Heard();
    On("A").onUpdate = [] {
        On("A").Note("update");
        On("B").SetEnabled(false);
    };
    On("B").onUpdate = [] { On("B").Note("update"); };
    On("C").onUpdate = [] {
        On("C").Note("update");
        On("B").SetEnabled(true);
    };
    Step();
    // B is off when its turn comes, and its turn is over when C enables it again, so it has no
    // update in this step.
    EXPECT_THAT(Heard(), ElementsAre("A update", "B disable", "C update", "B enable"));
}

TEST_F(Scene, PrefabsTakeParametersAndOverrides) {
    Content::Mount({{"prefabs/Pair.xml", R"x(<Template><Parameter name="count" default="1"/>
        <Object name="Pair"><Witness number="$(count)" other="Inner"/><Object name="Inner"><Witness/></Object></Object>
        </Template>)x"}});
    Show(
        R"(<Prefab source="Pair" name="Mine" count="7"><Child path="Inner" active="0"><Witness number="9"/></Child></Prefab>)");
    EXPECT_EQ(On("Mine").number, 7);
    EXPECT_EQ(On("Mine").other->number, 9);
    EXPECT_FALSE(The("Inner").IsActive());
    EXPECT_EQ(Instantiate(PrefabTemplate("Pair")).Get<Witness>()->number, 1);
    // Two witnesses come from Mine and two from the copy. Mine's Inner is inactive, so it counts
    // only because inactive objects are included.
    EXPECT_EQ(FindAll<Witness>(Inactive::Include).size(), 4) << "templates are never found";
}

TEST_F(Scene, AFaultNamesItsLineAndLeavesTheOldSceneRunning) {
    Show(R"(<Object name="Old"/>)", "Old");
    for (const char* fault : {"<Nonsense/>", "<Witness colour='1'/>", "<Witness number='x'/>", "<EarlyWitness/>",
                              "<Witness other='Nowhere'/>", "<Witness onNumber='.:Witness.Dance'/>",
                              "<Prefab source='Missing'/>", "<Object name='B' size='1'/>", "<Witness number=1/>"}) {
        Show(format("<Object name='A'>\n\n{}\n</Object>", fault));
        EXPECT_THAT(TakeFailures(), ElementsAre(StartsWith("scenes/Stage.xml:3: "))) << fault;
        EXPECT_EQ(Scenes::ActiveName(), "Old");
    }
}

TEST_F(Scene, AHeldLoadRunsNothingUntilReleasedAndKeptObjectsStay) {
    Content::Mount({{"scenes/Next.xml", R"(<Scene><Object name="New"><Witness/></Object></Scene>)"}});
    Show(R"(<Object name="Kept"/><Object name="Old"/>)");
    KeepAcrossLoads(The("Kept"));
    // With its handle gone nobody can release this load. It must neither activate nor hold up the
    // next one, so New wakes only once below.
    Scenes::LoadAsync("Next").AllowActivation(false);  // dropped at once
    const SceneLoad load = Scenes::LoadAsync("Next");
    load.AllowActivation(false);
    Step(5);
    EXPECT_EQ(load.Progress(), 0.9f);
    EXPECT_THAT(Heard(), IsEmpty());

    load.AllowActivation(true);
    Step(2);
    EXPECT_THAT(Heard(), ElementsAre("New awake", "New enable", "New start"));
    EXPECT_TRUE(FindObject("Kept"));
    EXPECT_FALSE(FindObject("Old"));

    // Loading and unloading must go on even while scaled time stands still.
    Time::SetScale(0);
    Scenes::Load("Stage", LoadMode::Additive);
    Step();
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("Next", "Stage"));
    Scenes::Unload("Stage");
    Step();
    EXPECT_FALSE(FindObject("Old"));
}

}  // namespace
}  // namespace zt
