/*
 * Walks an agent through a small two-room house and checks paths, snapping, obstacles, warps and
 * baked navigation data. The fixture shows the house anew for each test, and the tests then steer
 * the one agent and let frames run. Questions to Navigation are answered directly, while the
 * agent's own movement needs Step. The only way between the rooms is the doorway, so a path to the
 * far room tells whether it is open.
 */
#include "engine/base/Content.h"
#include "engine/base/Strings.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Registry.h"
#include "support/Stage.h"

namespace zt {
namespace {

// Counts entries into the trigger it sits on. In the house that is the thin Doorway box, which an
// agent can jump across in a single frame.
struct VisitCounter : Component {
    int visits = 0;

    void OnTriggerEnter(Collider& /*other*/) override { ++visits; }
};

// Makes the component known by the name that the house's markup uses.
const Registration<VisitCounter> registration{"VisitCounter"};

/// Two rooms of 40 by 20 on either side of z = 0, with a single doorway at x = 10, and a floor above them.
constexpr std::string_view kHouse = R"(
    <Object name="Agent" position="-10 0 -10"><NavAgent speed="20" baseOffset="2"/><CapsuleCollider/></Object>
    <Object name="House"><NavSurface baked="House"/>
      <Object name="Floor" rotation="90 0 0" scale="40" layer="Ground"><MeshCollider/></Object>
      <Object name="Upstairs" position="0 20 0" rotation="90 0 0" scale="40" layer="Ground" active="0"><MeshCollider/></Object>
      <Object name="Ceiling" position="0 10 0" rotation="90 0 0" scale="40"><MeshCollider/></Object>
      <Object name="Left" position="-6.175 5 0" scale="27.65 10 1"><MeshCollider/></Object>
      <Object name="Right" position="16.175 5 0" scale="7.65 10 1"><MeshCollider/></Object>
      <Object name="Lintel" position="10 9 0" scale="4.7 2 1"><MeshCollider/></Object>
      <Object name="Door" position="10 4 0" scale="4.7 8 1"><MeshCollider/><NavIgnore/></Object>
      <Object name="Lock" position="10 4 0" active="0"><NavObstacle size="4.7 8 0.5"/></Object>
      <Object name="Doorway" position="10 4 0"><BoxCollider trigger="1" size="4.7 8 0.2"/><VisitCounter/></Object>
    </Object>)";

constexpr Vec3 kStart{-10, 0, -10};
// Straight across the wall from the start, so the way there has to go round by the door at x = 10.
constexpr Vec3 kBehindTheWall{-10, 0, 10};

class NavigationTest : public Stage {
protected:
    NavigationTest() { Show(kHouse); }

    static NavAgent& Agent() { return The<NavAgent>(); }
    // The agent's position lies baseOffset above its point on the mesh: with an offset of 2,
    // standing at (-10, 0, -10) means a position of (-10, 2, -10).
    static bool StandsAt(Vec3 point) { return Distance(Agent().Position(), point + kUp * Agent().baseOffset) < 0.01f; }
};

TEST_F(NavigationTest, PointsSnapToExactlyTheirFloor) {
    EXPECT_TRUE(StandsAt(kStart));
    // The ceiling at 10 is not on the Ground layer, so a point at height 9 still drops to 0.
    // Upstairs is switched off in the scene, yet its floor at 20 belongs to the mesh.
    for (const auto& [height, floor] : {std::pair(0.0f, 0.0f), {5, 0}, {9, 0}, {19, 20}, {24, 20}}) {
        EXPECT_EQ(Navigation::NearestPoint({3, height, 7}), Vec3(3, floor, 7)) << height;
    }
    EXPECT_EQ(Navigation::NearestPoint({100, 0, 0}), std::nullopt);
    // The wall is 1 thick, so its face is at z = 0.5, and the mesh ends about 0.75 short of it, at
    // 1.25. The same margin puts the outer rim at 20 - 0.75 = 19.25.
    EXPECT_NEAR(Navigation::NearestEdge({-10, 4, 4}).value().z, 1.25f, 0.3f);
    // However far from the mesh, the rim nearest to its nearest point.
    for (const Vec3 far : {Vec3(100, 0, -10), Vec3(100, 60, -10)}) {
        const Vec3 edge = Navigation::NearestEdge(far).value();
        EXPECT_NEAR(edge.x, 19.25f, 0.3f);
        EXPECT_NEAR(edge.z, -10, 0.3f);
    }
    // Nothing joins the two floors, so a path to the upper one can't be complete.
    EXPECT_FALSE(Navigation::FindPath(kStart, {0, 20, 0}).complete);
}

TEST_F(NavigationTest, BurstsKeepThePathAndNeitherOvershootNorSkipTriggers) {
    // At speed 0 the path can be set and measured before the agent leaves.
    Agent().speed = 0;
    ASSERT_TRUE(Agent().SetDestination(kBehindTheWall + kUp * 4.0f));
    EXPECT_EQ(Agent().Destination(), kBehindTheWall);
    const float length = Agent().RemainingDistance();
    Step(10);
    Agent().speed = 75;
    Step(10);
    EXPECT_NEAR(Length(Agent().Velocity()), 75, 0.1f);
    Agent().speed = 0;
    Step(10);
    // Ten frames of a sixtieth of a second at 75 a second make 12.5. Stopping and starting must
    // neither lose nor add any of it.
    EXPECT_NEAR(length - Agent().RemainingDistance(), 12.5f, 0.01f);
    EXPECT_EQ(Agent().Velocity(), kZero);

    // That is about 167 a frame, more than the whole way, so the agent must stop on the end of the
    // path and still set off the doorway's trigger exactly once.
    Agent().speed = 10000;
    Step(3);
    EXPECT_TRUE(StandsAt(kBehindTheWall));
    EXPECT_FALSE(Agent().HasPath());
    EXPECT_EQ(The<VisitCounter>().visits, 1);
}

TEST_F(NavigationTest, AnObstacleClosesItsDoorwayAndNoMore) {
    Agent().SetDestination(kBehindTheWall);
    Step(5);
    The("Lock").SetActive(true);
    StepSeconds(4);
    EXPECT_LT(Agent().Position().z, 0);
    // With the door locked, the destination has become a point the agent can reach on its own
    // side.
    EXPECT_TRUE(StandsAt(Agent().Destination()));
    EXPECT_FALSE(Navigation::FindPath(kStart, kBehindTheWall).complete);
    EXPECT_TRUE(Navigation::FindPath(kStart, kBehindTheWall, Obstacles::Ignore).complete);
    EXPECT_EQ(Navigation::FindPath({2, 0, -2}, {17, 0, -2}).corners.size(), 2) << "straight past the door";

    // Raised by 10, the obstacle spans heights 10 to 18 and frees the doorway. The agent goes on
    // to its first goal without being told again.
    The("Lock").Translate({0, 10, 0});
    EXPECT_TRUE(StepUntil([] { return StandsAt(kBehindTheWall); }, 5));

    Agent().Warp({10, 0, 0.3f});
    The("Lock").Translate({0, -10, 0});
    Step();
    EXPECT_GT(Agent().Position().z, 1) << "put out of the closing doorway";
}

TEST_F(NavigationTest, AWrittenVelocityHoldsForAFrameAndStaysOnTheMesh) {
    Agent().SetDestination({-15, 0, -15});
    for (int frame = 0; frame < 30; ++frame) {
        // Written again before every frame because it holds for just one. At 60 a second it would
        // carry the agent 30 units, but the mesh ends at 0.5 + 0.75 = 1.25 before the wall. The x
        // stays near -10, so the path is not followed meanwhile.
        Agent().SetVelocity({0, 0, 60});
        Step();
    }
    EXPECT_NEAR(Agent().Position().z, -1.25f, 0.3f);
    EXPECT_NEAR(Agent().Position().x, -10, 0.5f);
    // Once no velocity is written, the agent takes up the path it still has.
    EXPECT_TRUE(StepUntil([] { return StandsAt({-15, 0, -15}); }, 2));
}

TEST_F(NavigationTest, WarpsDropThePathAndWrittenPositionsStay) {
    Agent().SetDestination(kBehindTheWall);
    // A warp to a place without mesh fails but still moves the agent there, and it takes no
    // destination until it is back on the mesh.
    EXPECT_FALSE(Agent().Warp({500, 0, 0}));
    Step();
    EXPECT_FALSE(Agent().IsOnMesh());
    EXPECT_FALSE(Agent().SetDestination(kStart));
    EXPECT_EQ(Agent().Position(), Vec3(500, 0, 0));
    EXPECT_TRUE(Agent().Warp(kStart + kUp * 3.0f));
    Step(5);
    EXPECT_TRUE(StandsAt(kStart));

    // The agent must not be pulled to a floor while something else carries it, not even when it
    // passes the upper one.
    for (int height = 3; height <= 22; ++height) {
        const Vec3 riding = WithY(kStart, static_cast<float>(height));
        The("Agent").SetPosition(riding);
        Step(2);
        ASSERT_EQ(Agent().Position(), riding);
    }
    // The ride ended at 22, which is the upper floor plus the base offset of 2, so the agent now
    // belongs to that floor and can walk on it.
    ASSERT_TRUE(Agent().SetDestination({0, 24, 0}));
    EXPECT_TRUE(StepUntil([] { return StandsAt({0, 20, 0}); }, 2));
}

TEST_F(NavigationTest, ABakedFileIsUsedUntilTheSurfaceIsBuiltAnew) {
    // The door carries NavIgnore, so moving it must not change the geometry. The check on the
    // freshly shown house, where the door is back in place, relies on that.
    The("Door").SetPosition({10, 4, 1});
    const std::string before = The<NavSurface>().Geometry().Bake();
    DestroyImmediate(The<NavIgnore>());
    EXPECT_FALSE(The<NavSurface>().Geometry().IsBakedIn(before));
    // Baked after NavIgnore is gone, this data has the door as a solid wall. It must be mounted
    // before the house is shown again, whose surface asks for it by name.
    Content::Mount({{"navigation/House.bin", The<NavSurface>().Geometry().Bake()}});

    Show(kHouse);
    EXPECT_TRUE(The<NavSurface>().Geometry().IsBakedIn(before));
    EXPECT_FALSE(Navigation::FindPath(kStart, kBehindTheWall).complete);
    Agent().SetDestination(kBehindTheWall);
    // Building from the scene replaces the baked data and opens the doorway, and the agent
    // finishes the journey it had been given before.
    The<NavSurface>().Build();
    EXPECT_TRUE(StepUntil([] { return StandsAt(kBehindTheWall); }, 5));
}

}  // namespace
}  // namespace zt
