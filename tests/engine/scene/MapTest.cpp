/*
 * Checks that a text drawing of a floor turns into walls, doorways, rooms and markers in the right
 * places, and that a bad drawing is refused with its line number. Draw mounts the drawing as the
 * map Small, so it has to run before a scene that names this map is built. The results are then
 * read back by object name and by raycast.
 */
#include "engine/base/Content.h"
#include "engine/base/Strings.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Blueprint.h"
#include "support/Stage.h"

namespace zt {
namespace {

class MapTest : public Stage {
protected:
    ~MapTest() override { Content::UnmountAll(); }

    /// The drawing starts on line 6.
    static void Draw(std::string_view drawing) {
        Content::Mount({{"maps/Small.xml", format(R"xml(<Map>
            <Room key="HA" walls="walls/hall_1" floor="floors/hall_1"/>
            <Room key="OF" name="Office" walls="walls/office" floor="floors/office"/>
            <Edge key="D" opening="doorway" width="4" height="8"/><Thing key="mk" in="Places"><Object name="Mark #"/></Thing>
            <Floor name="Floor1" corner="0 20 10"><![CDATA[
{}
]]></Floor></Map>)xml",
                                                  drawing)}});
    }

    static const Object& Struck(Vec3 from, Vec3 direction) {
        return Physics::Raycast({from, direction}).value().collider->object;
    }
};

TEST_F(MapTest, BuildsWallsDoorwaysAndMarkers) {
    // Cells are 10 units wide, with their middles at x 5, 15, 25 and 35. The second mk is in the
    // last cell, which puts Mark 2 at x 35.
    Draw(
        "+---+---+---+---+\n"
        "|HA^ mk>DOF> mkv|\n"
        "+---+---+---+---+");
    Show(R"xml(<Map source="Small"/><Object name="Guest" at="@Office Room" position="0 4 3" yaw="90"/>)xml");

    EXPECT_EQ(The("Mark 2").Position(), Vec3(35, 20, 5));
    // The office spans x 20 to 40, so its middle is at 30. Its arrow turns it to face right, so
    // the guest's 3 units forward lead to x 33.
    EXPECT_TRUE(NearlyEqual(The("Guest").Position(), {33, 24, 5}));
    EXPECT_TRUE(NearlyEqual(The("Guest").Forward(), -kForward));

    const Object& farWall = Struck({5, 25, 5}, kRight);
    EXPECT_EQ(farWall.Position(), Vec3(40, 25, 5));
    EXPECT_EQ(farWall.tag, "BoundaryWall");
    // The opening is 4 wide around z 5 and ends at z 7, so a ray at 7.5 meets the frame.
    EXPECT_EQ(Struck({5, 25, 7.5f}, kRight).Name(), "Doorway");
    // The opening is free up to its height, and walled above it.
    EXPECT_EQ(Struck({5, 27.5f, 5}, kRight).Position(), Vec3(40, 25, 5));
    EXPECT_EQ(Struck({5, 28.5f, 5}, kRight).Name(), "Lintel");
    EXPECT_EQ(Struck({5, 25, 5}, -kUp).GetLayer(), Layer::Ground);
}

TEST_F(MapTest, FaultsNameTheirLine) {
    // The unclosed room is reported on its own row, 7, although the gap is in the row below.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"+---+\n|XX^|\n+---+", "maps/Small.xml:7: the legend has no \"XX\""},
        {"+---+\n|HA |\n+---+", "maps/Small.xml:7: \"HA\" needs one of"},
        {"+---+\n|HA^|\n+   +", "maps/Small.xml:7: a room on this line is not closed"},
        {"+---+\n|HA^|\n+-D-+", "maps/Small.xml:8: \"D\" leads out of the building"},
        {"+---+---+\n|HA^ OF^|\n+---+---+", "maps/Small.xml:7: no edge parts"},
        {"+---+\n|mk^|\n+---+", "maps/Small.xml:7: \"mk\" stands in no room"},
    };
    const XmlElement scene = XmlElement::Parse(R"xml(<Scene><Map source="Small"/></Scene>)xml", "scene");
    for (const auto& [drawing, message] : cases) {
        Draw(drawing);
        EXPECT_THAT([&] { Blueprint{scene}; },
                    testing::ThrowsMessage<ContentError>(testing::StartsWith(std::string(message))));
    }
}

}  // namespace
}  // namespace zt
