/*
 * Runs small scenes through the physics and checks what touches are reported, where bodies and
 * character controllers stop and what rays hit. Contact tests change a scene and let frames run,
 * and a ContactProbe in it collects the reports. Controller and ray tests mostly call Move or
 * Raycast with no frame between, so a change in the scene has to count at once. Heard runs frames
 * and also empties the probe's list, so the order of its calls matters.
 */
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Registry.h"
#include "support/Stage.h"

namespace zt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes down enters, exits and hits in the order they come, so tests can compare whole sequences.
// Stays are only counted, for triggers and collisions together, and the normal is that of the
// latest hit.
struct ContactProbe : Component {
    std::vector<std::string> heard;
    int stays = 0;
    Vec3 normal{};

    void OnTriggerEnter(Collider& other) override { heard.push_back("enter " + other.Name()); }
    void OnTriggerStay(Collider& /*other*/) override { ++stays; }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.Name()); }
    void OnCollisionEnter(const Collision& collision) override {
        heard.push_back("hit " + collision.object.Name());
        normal = collision.normal;
    }
    void OnCollisionStay(const Collision& /*collision*/) override { ++stays; }
};

const Registration<ContactProbe> registration{"ContactProbe"};

class PhysicsTest : public Stage {
protected:
    // Standing 8 high with its middle at 4, the walker has its feet exactly at height 0, where the
    // hall's floor lies.
    static constexpr std::string_view kWalker = R"(<Object name="Walker" position="0 4 0">
        <CharacterController radius="1.5" height="8"/></Object>)";

    /// Floor tiles along z, with a wall at x = 5 and another across the far end, at z = 95.
    static std::string Hall() {
        std::string hall = R"(<Object name="End" position="0 5 95" scale="10"><MeshCollider/></Object>)";
        // Ten tiles of 10 with their middles at 0, 10 and so on reach from z = -5 to 95, with
        // seams at 5, 15 and onward.
        for (int z = 0; z < 100; z += 10) {
            hall += format(R"(<Object name="Wall" position="5 5 {0}" yaw="90" scale="10"><MeshCollider/></Object>
                <Object name="Floor" position="0 0 {0}" rotation="90 0 0" scale="10" layer="Ground"><MeshCollider/></Object>)",
                           z);
        }
        return hall;
    }

    std::vector<std::string> Heard() {
        // Physics runs 50 times a second and frames 60 times, so a single frame may hold no
        // physics step, while two hold at least one.
        Step(2);
        // Takes the list and leaves an empty one, so the next call tells only what is new.
        return std::exchange(The<ContactProbe>().heard, {});
    }

    static std::string Seen(const Ray& ray, const RayOptions& options = {}) {
        const auto hit = Physics::Raycast(ray, options);
        // Gives the name of what was hit and the distance to two decimals, so one string
        // comparison checks both.
        return hit ? format("{} {:.2f}", hit->object->Name(), hit->distance) : "nothing";
    }
};

TEST_F(PhysicsTest, TriggersReportEnterStayAndExitToDisabledComponentsToo) {
    Show(R"(<Object name="A"><BoxCollider trigger="1" size="4"/></Object>
            <Object name="B" position="50 0 0"><BoxCollider trigger="1" size="4"/></Object>
            <Object name="Between" position="25 0 0"><BoxCollider trigger="1" size="4"/></Object>
            <Object name="Visitor"><SphereCollider trigger="1"/><ContactProbe enabled="0"/></Object>)");
    // The visitor starts inside A, but an overlap between things that have not moved is not
    // reported. The small push below is what brings the enter.
    EXPECT_THAT(Heard(), IsEmpty()) << "neither has moved";
    The("Visitor").Translate({0.1f, 0, 0});
    EXPECT_THAT(Heard(), ElementsAre("enter A"));
    The<ContactProbe>().stays = 0;
    StepSeconds(1);
    // One stay for each physics step, 50 in a second, give or take one at the ends.
    EXPECT_NEAR(The<ContactProbe>().stays, 50, 1);

    // Between lies on the way at x = 25, but a jump reports only the place left and the place
    // reached.
    The("Visitor").SetPosition({50, 0, 0});
    EXPECT_THAT(Heard(), ElementsAre("exit A", "enter B"));
    // Switching off or destroying a collider with a visitor inside sends no exit, yet switching it
    // on again sends a new enter. Code that counts visitors can't rely on pairs here.
    The("B").SetActive(false);
    EXPECT_THAT(Heard(), IsEmpty());
    The("B").SetActive(true);
    EXPECT_THAT(Heard(), ElementsAre("enter B"));
    DestroyImmediate(The("B"));
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(PhysicsTest, WhatNobodyOnItHearsIsHeardByWhatItMeetsAtRestOrMoving) {
    for (const bool roomMoves : {false, true}) {
        Show(R"(<Object name="Room"><BoxCollider trigger="1" size="4"/><ContactProbe/></Object>
                <Object name="Balloon" position="0 0 -3.5"><SphereCollider/><Rigidbody velocity="0 0 2"/></Object>)");
        // The slight shift makes the room a thing that has moved, so both ways of finding the pair
        // are tried.
        if (roomMoves) The("Room").Translate({0, 0.01f, 0});
        // The balloon's middle starts at -3.5 and moves 2 a second. After one second it is at
        // -1.5, inside the room's near side at -2, and after five at 6.5, well past the far side
        // at 2.
        StepSeconds(1);
        EXPECT_THAT(The<ContactProbe>().heard, ElementsAre("enter Balloon")) << roomMoves;
        StepSeconds(4);
        EXPECT_THAT(The<ContactProbe>().heard, ElementsAre("enter Balloon", "exit Balloon")) << roomMoves;
    }
}

TEST_F(PhysicsTest, ATouchAtRestEndsWhenEitherSideMovesOrShrinks) {
    // Each change parts a visitor at z = -1.5 from a room reaching from -2 to 2: the room moves to
    // 1 to 5, shrinks to -0.5 to 0.5, or stays while the visitor rises above its top.
    const std::function<void(Object&, Object&)> changes[] = {
        [](Object& room, Object& /*visitor*/) {
            room.Translate({0, 0, 3});
        },
        [](Object& room, Object& /*visitor*/) { room.Get<BoxCollider>()->SetSize(Vec3(1)); },
        [](Object& /*room*/, Object& visitor) {
            visitor.Translate({0, 3, 0});
        },
    };
    for (const auto& change : changes) {
        Show(R"(<Object name="Room"><BoxCollider trigger="1" size="4"/></Object>
                <Object name="Visitor" position="0 0 -2.5"><SphereCollider/><ContactProbe/></Object>)");
        The("Visitor").Translate({0, 0, 1});
        EXPECT_THAT(Heard(), ElementsAre("enter Room"));
        // A second without movement lets both come to rest, so the exit has to be found for a pair
        // that was no longer moving.
        StepSeconds(1);
        EXPECT_THAT(Heard(), IsEmpty()) << "both rest";
        change(The("Room"), The("Visitor"));
        EXPECT_THAT(Heard(), ElementsAre("exit Room"));
    }
}

TEST_F(PhysicsTest, FastMoversSkipNoTriggerAndNoWall) {
    Show(Hall() + R"(<Object name="Film" position="0 5 33" scale="10"><MeshCollider trigger="1"/></Object>
        <Object name="Shot" position="0 5 0"><SphereCollider radius="0.2"/><Rigidbody velocity="0 0 1000"/><ContactProbe/></Object>)");
    // At 1000 a second the shot covers 20 in a physics step, so the film at 33 and the wall at 95
    // lie between two of its positions. Only a check along the way finds them.
    StepSeconds(0.3f);
    EXPECT_THAT(Heard(), ElementsAre("enter Film", "exit Film", "hit End"));
    // The shot rests against the wall by its radius: 95 - 0.2 = 94.8.
    EXPECT_NEAR(The("Shot").Position().z, 94.8f, 0.01f);
    EXPECT_LT(Length(The<Rigidbody>().velocity), 0.01f);
    EXPECT_NEAR(The<ContactProbe>().normal.z, -1, 1e-3f);
    EXPECT_GT(The<ContactProbe>().stays, 5);

    The<Rigidbody>().isKinematic = true;
    for (int frame = 0; frame < 45; ++frame) {
        // A hundred a second is about 1.67 a frame, over four times the shot's width. In 45 frames
        // it goes back 75, from 94.8 to 19.8, and crosses the film once more.
        The("Shot").Translate({0, 0, -100 * kFrame});
        Step();
    }
    EXPECT_THAT(Heard(), ElementsAre("enter Film", "exit Film")) << "moved by its position alone";
}

TEST_F(PhysicsTest, IgnoredPairsAndLayersPassThrough) {
    Show(R"(<Object name="Pane" position="0 0 5"><BoxCollider/></Object>
            <Object name="Pool" position="0 0 10" layer="Water"><BoxCollider/></Object>
            <Object name="Curtain" position="0 0 15"><BoxCollider/></Object>
            <Object name="Ball"><BoxCollider/><Rigidbody/><ContactProbe/></Object>)");
    // The pane is passed because of the pair and the pool because of its layer, which leaves the
    // curtain as the first thing hit.
    Physics::IgnoreCollision(*The("Pane").Get<Collider>(), *The("Ball").Get<Collider>());
    Physics::IgnoreLayerCollision(Layer::Water, Layer::Default);
    The<Rigidbody>().AddForce({0, 0, 1000});
    StepSeconds(1);
    EXPECT_THAT(Heard(), ElementsAre("hit Curtain"));
    // The ball rests against the curtain. Once that is a trigger it no longer blocks, and the ball
    // reports going in and coming out.
    The("Curtain").Get<Collider>()->SetTrigger(true);
    The<Rigidbody>().velocity = {0, 0, 20};
    StepSeconds(1);
    EXPECT_THAT(Heard(), ElementsAre("enter Curtain", "exit Curtain"));
}

TEST_F(PhysicsTest, AControllerSlidesOverSeamsAndStopsDeadInACorner) {
    Show(Hall() + std::string(kWalker) + R"(<Object name="NextRoom" position="10 5 50">
        <BoxCollider trigger="1" size="10 10 100"/><ContactProbe/></Object>)");
    auto& walker = The<CharacterController>();
    for (int frame = 0; frame < 300; ++frame) {
        // Each move presses into the wall and the floor as well as forward. The 300 frames at 16 a
        // second cover 80 and cross the seams from 5 to 75, where catching on an edge would show
        // as a drop in speed.
        walker.Move(Vec3(10, -5, 16) * kFrame);
        ASSERT_NEAR(walker.Velocity().z, 16, 0.05f) << "at z " << walker.Position().z;
        ASSERT_NEAR(walker.Position().y, 4, 0.005f);
        ASSERT_TRUE(walker.IsGrounded());
    }
    // Another 26 or so would lead past the end wall, so the walker ends in the corner, its radius
    // of 1.5 from both walls: x = 5 - 1.5 and z = 95 - 1.5.
    for (int frame = 0; frame < 100; ++frame) walker.Move(Vec3(10, 0, 16) * kFrame);
    EXPECT_EQ(walker.Velocity(), kZero);
    EXPECT_LT(Distance(walker.Position(), {3.5f, 4, 93.5f}), 0.025f);
    // Neither a tiny stride nor one far longer than the hall may gain any ground.
    for (const float stride : {0.01f, 500.0f}) {
        walker.Move({0, 0, stride});
        EXPECT_EQ(walker.Velocity(), kZero) << stride;
    }
    // The trigger begins right at the wall's plane, x = 5, so even a brief poke through the wall
    // would be heard.
    EXPECT_THAT(Heard(), IsEmpty()) << "the room behind the wall";
}

TEST_F(PhysicsTest, AControllerClimbsNoFurnitureAndIsPushedOutOfAClosingDoor) {
    Show(std::string(kWalker) + R"(<Object name="Bench" position="0 0.5 10"><BoxCollider size="10 1 2"/></Object>
        <Object name="Door" position="0 5 -20" scale="10"><MeshCollider/></Object>)");
    auto& walker = The<CharacterController>();
    // The bench is 1 high and begins at z = 9. The walker's round foot could ride up on its edge,
    // so the height must stay exactly 4.
    for (int frame = 0; frame < 100; ++frame) walker.Move({0, 0, 0.3f});
    EXPECT_EQ(walker.Position().y, 4);
    EXPECT_LT(walker.Position().z, 9);
    EXPECT_EQ(walker.Velocity(), kZero);

    // Half a unit behind the door's plane at -20, the walker overlaps it. A move of nothing still
    // pushes it out to 20 + 1.5 = 21.5 on the side where its middle is, and that push does not
    // count as velocity.
    walker.object.SetPosition({0, 4, -20.5f});
    walker.Move(kZero);
    EXPECT_NEAR(walker.Position().z, -21.5f, 0.01f);
    EXPECT_EQ(walker.Velocity(), kZero);
}

TEST_F(PhysicsTest, AControllerMeetsSceneryThatAppearsOrChangesBesideIt) {
    Show(std::string(kWalker) +
         R"(<Object name="Gate" position="0 4 3" active="0"><BoxCollider size="10 10 1"/></Object>)");
    auto& walker = The<CharacterController>();
    Object& gate = The("Gate");
    const auto reached = [&walker] {
        walker.object.SetPosition({0, 4, 0});
        // Eight strides of 0.5 reach 4 when the way is free. No frame runs between a change to the
        // gate and the walk, so Move itself must notice the change.
        for (int stride = 0; stride < 8; ++stride) walker.Move({0, 0, 0.5f});
        return walker.Position().z;
    };
    EXPECT_NEAR(reached(), 4, 0.01f) << "no gate yet";
    gate.SetActive(true);
    // The gate's near face is at 2.5, less the radius of 1.5 makes 1. At 3 thick the face comes to
    // 1.5, and the walker can't leave 0.
    EXPECT_NEAR(reached(), 1, 0.03f);
    gate.Get<BoxCollider>()->SetSize({10, 10, 3});
    EXPECT_NEAR(reached(), 0, 0.03f);
    gate.SetActive(false);
    EXPECT_NEAR(reached(), 4, 0.01f) << "gone again";
}

TEST_F(PhysicsTest, AControllerMeetsWhatMovesHoweverItComesAndGoes) {
    std::string gates;
    for (const auto& [name, z] : {std::pair("A", 3), std::pair("B", 5), std::pair("C", 7)}) {
        gates += format(R"(<Object name="{}" position="0 4 {}"><BoxCollider size="10 10 1"/></Object>)", name, z);
    }
    Show(std::string(kWalker) + gates);
    // The nudge makes the gates count as things that move, not as scenery at rest.
    for (const char* name : {"A", "B", "C"}) The(name).Translate({0, 0, 0.001f});
    auto& walker = The<CharacterController>();
    const auto reached = [&walker] {
        walker.object.SetPosition({0, 4, 0});
        for (int stride = 0; stride < 16; ++stride) walker.Move({0, 0, 0.5f});
        return walker.Position().z;
    };
    const std::pair<const char*, bool> switches[] = {{"A", false}, {"C", false}, {"B", false},
                                                     {"C", true},  {"B", true},  {"A", true}};
    // Gates at 3, 5 and 7 stop the walker at 1, 3 and 5, and the free way ends at 16 * 0.5 = 8.
    // With A off B stops it at 3, C going changes nothing, and without B it reaches 8. Then C, B
    // and A come back and stop it at 5, 3 and 1.
    const float ends[] = {3, 3, 8, 5, 3, 1};
    EXPECT_NEAR(reached(), 1, 0.05f);
    for (size_t i = 0; i < std::size(switches); ++i) {
        The(switches[i].first).SetActive(switches[i].second);
        EXPECT_NEAR(reached(), ends[i], 0.05f) << switches[i].first << " " << switches[i].second;
    }
}

TEST_F(PhysicsTest, RaysFilterAndSeeThisFramesChanges) {
    Show(Hall() + std::string(kWalker) + R"(
        <Object name="Volume" position="0 4 10" layer="IgnoreRaycast"><BoxCollider trigger="1" size="2"/></Object>
        <Object name="Pickup" position="0 4 20"><CapsuleCollider trigger="1" radius="1" height="4"/></Object>)");
    // The direction is 3 long on purpose: distances must come out in world units, not in multiples
    // of it.
    const Ray ahead{{0, 4, 0}, {0, 0, 3}};
    EXPECT_EQ(Seen(ahead), "Pickup 19.00");
    // Without a mask the IgnoreRaycast layer is left out. With all layers the volume is met first,
    // at 10 - 1 = 9.
    EXPECT_EQ(Seen(ahead, {.mask = kAllLayers}), "Volume 9.00");
    EXPECT_EQ(Seen(ahead, {.triggers = Triggers::Ignore}), "End 95.00");
    // The pickup's near side is at 19, just out of reach.
    EXPECT_EQ(Seen(ahead, {.distance = 18}), "nothing");
    EXPECT_EQ(Seen({{0, 4, 15}, kRight}), "Wall 5.00") << "on a seam";
    EXPECT_EQ(Seen({{9, 4, 12}, -kRight}), "Wall 4.00") << "from behind";
    EXPECT_EQ(Seen({{0, 4, 15}, kZero}), "nothing");

    // No frame runs after the move, so queries have to see the new place themselves. The sphere
    // reaches to 59.5 and the pickup begins at 59.
    The("Pickup").SetPosition({0, 4, 60});
    EXPECT_EQ(Seen(ahead), "Pickup 59.00");
    EXPECT_TRUE(Physics::CheckSphere({0, 4, 57.5f}, 2));
    The("Pickup").SetActive(false);
    EXPECT_EQ(Seen(ahead), "End 95.00");
    EXPECT_FALSE(Physics::CheckSphere({0, 4, 57.5f}, 2));
}

TEST_F(PhysicsTest, ATremblingPieceMeetsOnlyWhatMovesYetFollowsForRays) {
    struct Case {
        bool trembles;
        std::vector<std::string> heard;
    };
    for (const Case& test : {Case{false, {"enter Piece"}}, Case{true, {}}}) {
        Show(R"(<Object name="Visitor"><SphereCollider trigger="1"/><ContactProbe/></Object>
                <Object name="Piece" position="3 0 0"><BoxCollider trigger="1"/></Object>)");
        The("Visitor").Translate({0.1f, 0, 0});
        EXPECT_THAT(Heard(), IsEmpty());
        The<BoxCollider>().TrembleInPlace(test.trembles);
        // Grown sixfold about x = 3, the piece spans 0 to 6 and covers the resting visitor at 0.1.
        // A ray from 10 then meets it after 4, and after 4.05 once it shrinks to 5.9, whether it
        // trembles or not.
        The("Piece").SetLocalScale(Vec3(6));
        EXPECT_THAT(Heard(), test.heard) << "grown over what stands still, trembling " << test.trembles;
        EXPECT_EQ(Seen({{10, 0, 0}, -kRight}), "Piece 4.00");
        The("Piece").SetLocalScale(Vec3(5.9f));
        EXPECT_EQ(Seen({{10, 0, 0}, -kRight}), "Piece 4.05");
    }
    // Switched on again, it finds what stands in it, as any collider does.
    The<BoxCollider>().SetEnabled(false);
    // A frame passes with the collider off, so that switching it on counts as a new arrival.
    Step();
    The<BoxCollider>().SetEnabled(true);
    EXPECT_THAT(Heard(), ElementsAre("enter Piece"));
}

}  // namespace
}  // namespace zt
