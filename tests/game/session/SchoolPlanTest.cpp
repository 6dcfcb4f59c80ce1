#include <set>

#include "engine/base/Strings.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Codec.h"
#include "game/characters/AILocationSelectorScript.h"
#include "game/items/PickupScript.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/doors/DoorScript.h"
#include "game/session/doors/SwingingDoor.h"
#include "game/session/exits/EntranceScript.h"
#include "game/session/player/PlayerScript.h"
#include "game/session/school/NotebookScript.h"
#include "support/Game.h"

namespace zt {
namespace {

constexpr float kStorey = 20;
/// The mesh keeps a body's width from everything solid, so a point this near to it has room to stand.
constexpr float kUnderfoot = 0.2f;
/// Well within the player's reach.
constexpr float kArmsLength = 5;
/// A player's middle above the floor.
constexpr float kWaist = 4;
/// Rooms that stay walled in until a bell event or a purchase opens them.
constexpr std::array kWalledIn{"Mystery 1 Room", "Mystery 2 Room", "Mystery 3 Room", "Playground Room"};

class SchoolPlanTest : public Game, public testing::WithParamInterface<const char*> {
protected:
    SchoolPlanTest() { Load(GetParam()); }

    /// Whether one can walk to within `reach` of the point from where its floor is entered.
    static bool CanReach(Vec3 point, float reach = kUnderfoot) {
        const std::array landings{Vec3(5, 0, 0), The("Lower Elevator Call 2").Position(),
                                  The("Upper Elevator Call 2").Position()};
        const Vec3 landing = landings.at(FloorToInt(point.y / kStorey));
        const NavPath path = Navigation::FindPath(landing, point);
        return !path.corners.empty() && Distance(WithY(path.corners.back(), point.y), point) <= reach;
    }

    template <class T>
    static Refs<T> All(std::string_view path) {
        const Refs<T> all = ResolvePath(path, The("Environment")).GetAllInChildren<T>();
        EXPECT_FALSE(all.empty()) << path;
        return all;
    }

    /// The markers of the named rooms, by floor, each moved onto the floor.
    static std::vector<std::vector<std::pair<std::string, Vec3>>> Rooms() {
        std::vector<std::vector<std::pair<std::string, Vec3>>> rooms;
        for (const Ref<Object>& floor : The("Environment").Children()) {
            auto& onFloor = rooms.emplace_back();
            for (const Ref<Object>& marker : floor->Children()) {
                if (!marker->Name().ends_with(" Room")) continue;
                const auto place = Navigation::NearestPoint(marker->Position(), kStorey / 2, Obstacles::Ignore);
                EXPECT_TRUE(place) << marker->Name();
                if (place) onFloor.emplace_back(marker->Name(), *place);
            }
        }
        return rooms;
    }

    /// Whether a player gets from one point to the other along the mesh, opening the doors that open by hand. Only what
    /// is solid holds him back, and not the obstacles that close the mesh to the cast.
    static bool CanWalk(Vec3 from, Vec3 to) {
        const auto isOpen = [](Vec3 start, Vec3 end) {
            for (;;) {
                const auto hit =
                    Physics::Raycast({start, end - start}, {.distance = Distance(start, end),
                                                            .mask = kRaycastLayers.Without(Layer::Character),
                                                            .triggers = Triggers::Ignore});
                if (!hit) return true;
                if (!hit->object->GetInParent<DoorScript>()) return false;
                start = hit->point + Normalized(end - start) * kUnderfoot;
            }
        };
        const NavPath path = Navigation::FindPath(from, to, Obstacles::Ignore);
        for (size_t leg = 1; path.complete && leg < path.corners.size(); ++leg) {
            if (!isOpen(path.corners[leg - 1] + kUp * kWaist, path.corners[leg] + kUp * kWaist)) return false;
        }
        return path.complete;
    }

    /// "A - B" for each pair of rooms on one floor that a player walks between but the cast finds no way between, or,
    /// with `all`, that the cast finds no way between at all.
    static std::vector<std::string> Parted(bool all) {
        std::vector<std::string> parted;
        for (const auto& onFloor : Rooms()) {
            for (size_t a = 0; a < onFloor.size(); ++a) {
                for (size_t b = a + 1; b < onFloor.size(); ++b) {
                    const auto& [nameA, placeA] = onFloor[a];
                    const auto& [nameB, placeB] = onFloor[b];
                    if (Navigation::FindPath(placeA, placeB).complete) continue;
                    if (all || CanWalk(placeA, placeB)) parted.push_back(nameA + " - " + nameB);
                }
            }
        }
        return parted;
    }

    /// Opens the doors that open in the course of a run. Windows and hidden rooms stay shut.
    static void OpenHallDoors() {
        for (const Ref<SwingingDoor>& door : FindAll<SwingingDoor>()) door->UnlockDoor();
    }
};

TEST_P(SchoolPlanTest, FixedPlacesAreWalkable) {
    OpenHallDoors();
    const Vec3 places[] = {{5, 0, -15},       {5, 0, 0},     {5, 0, 5},     {5, 0, 10},        {5, 0, 15},
                           {5, 0, 80},        {5, 0, 120},   {5, 0, 125},   {10, 0, 160},      {10, 0, 170},
                           {-45, 0, 45},      {110, 0, 230}, {-41, 0, 304}, {-106, 0, 274.4f}, {-132.9f, 0, 274.4f},
                           {-65, 0, -61.14f}, {45, 20, 165}};
    for (const Vec3 place : places) EXPECT_TRUE(CanReach(place)) << Codec<Vec3>::Print(place);

    const auto isIn = [](std::string_view zone, Vec3 point) {
        return Separate({point}, The(zone).Get<Collider>()->WorldShape()).gap <= 0;
    };
    EXPECT_TRUE(isIn("Office Trigger", {10, 4, 160}) && isIn("Office Trigger", {10, 4, 170}));
    EXPECT_TRUE(isIn("Zude Class", {-132.9f, 4, 274.4f}));
    EXPECT_NEAR(The("Entrance (2)").Position().z, 350, kUnderfoot);
    EXPECT_NEAR(The("Upper Elevator Door 1").Position().x, -30, kUnderfoot);
}

TEST_P(SchoolPlanTest, EverythingCanBeReached) {
    OpenHallDoors();
    const auto expectReach = [](const Object& object, float reach) {
        EXPECT_TRUE(CanReach(object.Position(), reach))
            << object.FullPath() << " at " << Codec<Vec3>::Print(object.Position());
    };
    const auto& picker = The<AILocationSelectorScript>();
    for (const Refs<Object>& points : {picker.hallways, picker.rooms, picker.library}) {
        EXPECT_FALSE(points.empty());
        for (const Ref<Object>& point : points) expectReach(*point, kUnderfoot);
    }
    for (const Ref<Object>& place : The("Places").Children()) {
        if (place->Name().ends_with(" Start") || Contains(place->Name(), " Call ")) expectReach(*place, kUnderfoot);
    }
    for (const auto& notebook : All<NotebookScript>("/Notebooks")) {
        notebook->SetUp();  // a machine holds its own back under the floor
        expectReach(notebook->object, kArmsLength);
    }
    for (const auto& pickup : All<PickupScript>("/Pickups")) expectReach(pickup->object, kArmsLength);
    for (const Ref<Object>& machine : The("Vending Machines").Children()) expectReach(*machine, kArmsLength);

    const Refs<EntranceScript> exits = FindAll<EntranceScript>();
    EXPECT_EQ(exits.size(), 4);
    for (const Ref<EntranceScript>& exit : exits) {
        expectReach(exit->object, kUnderfoot);
        for (const float side : {-40.0f, 40.0f}) {
            EXPECT_TRUE(CanReach(exit->object.ToWorld({side, 0, -5}))) << exit->object.Name() << " " << side;
        }
    }
}

TEST_P(SchoolPlanTest, JustTwoNotebooksLieBeforeTheHallDoors) {
    std::set<std::string> reached;
    for (const auto& notebook : All<NotebookScript>("/Notebooks")) {
        const Vec3 place = WithY(notebook->Position(), notebook->y);
        if (place.y < kStorey && CanReach(place, kArmsLength)) reached.insert(notebook->object.Name());
    }
    EXPECT_THAT(reached, testing::ElementsAre("MathNotebook", "SpellingNotebook"));
}

TEST_P(SchoolPlanTest, TheCastGoesWhereverAPlayerWalks) {
    GameControllerScript& gc = The<GameControllerScript>();
    gc.SetAllCharacters(false);
    gc.player->SetPosition({0, kWaist, -1000});  // out of the way of the rays
    Step(2);
    EXPECT_THAT(Parted(false), testing::IsEmpty()) << "with the doors as they stand at the start";
    EXPECT_THAT(Parted(true), testing::Not(testing::IsEmpty())) << "the hall doors hold everyone back";

    gc.notebooks = 2;
    Step(2);
    EXPECT_THAT(Parted(false), testing::IsEmpty()) << "with the hall doors open";
    std::vector<std::string> stillParted = Parted(true);
    std::erase_if(stillParted, [](const std::string& pair) {
        return std::ranges::any_of(kWalledIn, [&](std::string_view room) { return Contains(pair, room); });
    });
    EXPECT_THAT(stillParted, testing::IsEmpty()) << "with the hall doors open";
}

TEST_P(SchoolPlanTest, EachClassroomHasAWallAndFloorOfItsOwn) {
    std::set<std::string> walls, floors;
    for (const char* subject : {"Math", "Spelling", "English", "History", "Geography", "Geology", "Science"}) {
        const Object& room = The(format("{} Room", subject));
        const auto materialAt = [&](Vec3 direction) {
            const RayOptions solid{.mask = LayerMask::Of({Layer::Default, Layer::Ground}),
                                   .triggers = Triggers::Ignore};
            const auto hit = Physics::Raycast({room.Position() + kUp * kArmsLength, direction}, solid);
            return hit ? hit->object->Get<MeshRenderer>()->GetMaterial()->Name() : "";
        };
        walls.insert(materialAt(room.Forward()));  // behind the board
        floors.insert(materialAt(-kUp));
    }
    const auto list = [](const std::set<std::string>& names) { return Join({names.begin(), names.end()}, ", "); };
    EXPECT_EQ(walls.size(), 7) << list(walls);
    EXPECT_EQ(floors.size(), 7) << list(floors);
}

INSTANTIATE_TEST_SUITE_P(Both, SchoolPlanTest, testing::Values("School", "School_2"),
                         [](const auto& school) { return std::string(school.param); });

}  // namespace
}  // namespace zt
