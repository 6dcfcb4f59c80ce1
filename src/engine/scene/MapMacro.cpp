// <Map source="NAME"/> expands assets/maps/NAME.xml into floors, ceilings, walls and what stands among them.

#include <map>

#include "engine/scene/Attributes.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/FloorPlan.h"

namespace zt {
namespace {

using Tile = FloorPlan::Tile;
using Side = FloorPlan::Side;

// One length serves for the side of a tile and for the height of a storey, so a single square quad
// fills a floor, a ceiling or one storey of a wall.
constexpr float kTileSize = 10;
// Boxes are centred on the edge, so they reach 0.1 into the tile on either side.
constexpr float kJambDepth = 0.2f;

// A frame on the ground in which `Placed` puts an element; yaw is the only turn it can give.
struct Pose {
    Vec3 position{0};
    float yaw = 0;
};

std::string Print(Vec3 vector) {
    return Codec<Vec3>::Print(vector);
}

// Each made attribute carries the source line of what called for it, so that a later complaint can
// point into the map or legend.
XmlElement Element(std::string name, const SourceLine& where,
                   std::initializer_list<std::pair<std::string, std::string>> attributes) {
    XmlElement element{.name = std::move(name), .where = where};
    for (const auto& [key, value] : attributes) element.attributes.push_back({key, value, where});
    return element;
}

/// The position and yaw that `element` already has count from the pose.
XmlElement Placed(XmlElement element, const Pose& pose) {
    // The element's own offset turns with the pose. At yaw 180 and position (5, 0, -5), an offset
    // of (0, 0, 3) becomes (0, 0, -3) and the element lands at (5, 0, -8).
    const Vec3 offset = FromYaw(pose.yaw) * AttributeOr(element, "position", kZero);
    // Whole quarter turns must not leave rounding dust on positions that players compare.
    constexpr float kGrain = 1000;
    element.Set({"position", Print(glm::round((pose.position + offset) * kGrain) / kGrain), element.where});
    // Yaws add up without being wrapped: 270 and 180 give 450.
    element.Set({"yaw", FormatFloat(pose.yaw + AttributeOr(element, "yaw", 0.0f)), element.where});
    return element;
}

// Visible but without a collider until it passes through `Solid`. Of `material` only the value and
// the source line are used, so callers may leave its name empty.
XmlElement Quad(std::string name, Vec3 position, Vec3 angles, const XmlAttribute& material) {
    XmlElement quad = Element("Object", material.where,
                              {{"name", std::move(name)},
                               {"position", Print(position)},
                               {"rotation", Print(angles)},
                               {"scale", FormatFloat(kTileSize)}});
    quad.children.push_back(Element("MeshRenderer", material.where, {{"material", material.value}}));
    return quad;
}

XmlElement Solid(XmlElement quad, std::string tag, std::string layer = "Default") {
    quad.Set({"tag", std::move(tag), quad.where});
    quad.Set({"layer", std::move(layer), quad.where});
    quad.children.push_back(Element("MeshCollider", quad.where, {}));
    return quad;
}

/// The walls on both sides of an opening, and the wall above it when it is lower than the storey.
XmlElement Jambs(const XmlElement& edge) {
    // The boxes take what the opening leaves. A width of 4 leaves 3 on each side, with centres at
    // -3.5 and 3.5, so the right one spans 2 to 5, the edge of the tile.
    const float free = AttributeOr(edge, "width", kTileSize);
    const float width = (kTileSize - free) / 2;
    XmlElement jambs = Element("Object", edge.where, {{"name", "Doorway"}});
    for (const float side : {-1.0f, 1.0f}) {
        jambs.children.push_back(Element("BoxCollider", edge.where,
                                         {{"center", Print({side * (kTileSize - width) / 2, kTileSize / 2, 0})},
                                          {"size", Print({width, kTileSize, kJambDepth})}}));
    }
    // A height of 7 gives a lintel with its centre at 8.5 and a size of 3, which covers 7 to 10.
    // It is only as wide as the opening, since the jambs already reach the full storey.
    const float height = AttributeOr(edge, "height", kTileSize);
    if (height < kTileSize) {
        // High above every walker, so the navigation mesh need not know of it; rays and cameras meet it.
        XmlElement lintel = Element("Object", edge.where, {{"name", "Lintel"}});
        lintel.children.push_back(Element("NavIgnore", edge.where, {}));
        lintel.children.push_back(Element("BoxCollider", edge.where,
                                          {{"center", Print({0, (kTileSize + height) / 2, 0})},
                                           {"size", Print({free, kTileSize - height, kJambDepth})}}));
        jambs.children.push_back(std::move(lintel));
    }
    return jambs;
}

/// What the keys and marks of the drawings stand for.
class Legend {
public:
    /// An entry with a key that is known changes the attributes of the earlier one.
    void Read(const XmlElement& entry) {
        // A shared legend is read in place, as if its entries stood here. Entries that follow can
        // therefore change the shared ones, and it can change those before it.
        if (entry.name == "Legend") {
            const std::string file = format("maps/{}.xml", entry.Require("source"));
            for (const XmlElement& shared : entry.where.Blame([&] { return XmlElement::Load(file); }).children) {
                Read(shared);
            }
            return;
        }
        Check(entry);
        const auto known = std::ranges::find(entries, entry.Require("key"), KeyOf);
        if (known == entries.end()) return entries.push_back(entry);
        // Only attributes merge; children of the later entry are dropped. If a shared room "k" has
        // walls and a floor, a later "k" with just a floor replaces the floor and keeps the walls.
        // Rooms, edges and things share one set of keys, as the search ignores the kind.
        for (const XmlAttribute& attribute : entry.attributes) known->Set(attribute);
    }

    /// Entries lie in the order in which they were read, so their addresses can be compared.
    const XmlElement& Require(const std::string& key, const SourceLine& use) const {
        // The dereference below relies on `Fail` not returning.
        const auto found = std::ranges::find(entries, key, KeyOf);
        if (found == entries.end()) use.Fail(format("the legend has no \"{}\"", key));
        return *found;
    }

private:
    static const std::string& KeyOf(const XmlElement& entry) { return entry.Require("key"); }

    // The attributes that each kind may have. One that `FloorBuilder` newly reads must be listed
    // here too.
    static void Check(const XmlElement& entry) {
        if (entry.name == "Room") {
            entry.Allow({"key", "name", "walls", "solid", "upper", "rim", "floor", "ceiling", "storeys", "sealed"});
        } else if (entry.name == "Edge") {
            entry.Allow({"key", "opening", "width", "height", "door", "in"});
        } else if (entry.name == "Thing") {
            entry.Allow({"key", "wall", "in"});
        } else {
            entry.where.Fail(format("a map has no <{}>", entry.name));
        }
    }

    // Floor builders hold pointers into this vector, and another `Read` could move its elements.
    // All entries must be read before the first floor is built.
    std::vector<XmlElement> entries;
};

/// The object that a map becomes: its floors, then the groups that gather things from all of them.
class Building {
public:
    // `groups` starts as a copy of `root`, so `root` must stay declared before it. It is only a
    // container: `Finish` takes its children and leaves the element itself behind.
    explicit Building(const XmlElement& use) : root(Element("Object", use.where, {})), groups(root) {}

    /// A "#" in its name becomes its number among those of that name. `group` is a path, or empty for the floor.
    void Add(XmlElement object, const std::string& group = "") {
        // The count is kept under the name with its "#" and runs through all floors: "Hall Door #"
        // becomes "Hall Door 1", then "Hall Door 2". Numbers follow the order of the calls, so a
        // change in the order of floors or tiles renumbers objects.
        if (const std::string name = object.ValueOr("name", ""); Contains(name, "#")) {
            object.Set({"name", Replace(name, "#", std::to_string(++counts[name])), object.where});
        }
        (group.empty() ? root.children.back() : Group(group)).children.push_back(std::move(object));
    }

    void StartFloor(const XmlElement& floor) {
        // This becomes the last child of `root`, where `Add` puts everything without a group. A
        // floor must therefore be started before the first such `Add` and finished before the next
        // one starts.
        root.children.push_back(Element("Object", floor.where, {{"name", floor.Require("name")}}));
    }

    XmlElement Finish() && {
        std::ranges::move(groups.children, std::back_inserter(root.children));
        return std::move(root);
    }

private:
    // Walks down the path and makes the levels that are missing: "A/B" finds or adds "A", then "B"
    // within it. The reference holds only until something is added beside the group or beside one
    // above it.
    XmlElement& Group(const std::string& path) {
        XmlElement* group = &groups;
        for (const std::string& name : Split(path, '/')) {
            std::vector<XmlElement>& members = group->children;
            const auto found =
                std::ranges::find(members, name, [](const XmlElement& member) { return member.ValueOr("name", ""); });
            group = found != members.end() ? &*found
                                           : &members.emplace_back(Element("Object", root.where, {{"name", name}}));
        }
        return *group;
    }

    XmlElement root;
    XmlElement groups;
    std::map<std::string, int> counts;
};

// Turns the drawing of one floor into objects in the building. The legend and the building are
// held by reference and must outlive it.
class FloorBuilder {
public:
    FloorBuilder(const XmlElement& floor, const Legend& legend, Building& building)
        : plan(floor), corner(AttributeOr(floor, "corner", kZero)), legend(legend), building(building) {
        floor.Allow({"name", "corner"});
        building.StartFloor(floor);
    }

    void Build() {
        // Every room claims its tiles before any edge is looked at. In a single pass, `AddEdge`
        // would find no room yet on some neighbouring tiles and take inner walls for outer ones.
        for (const Tile tile : plan.Tiles()) {
            if (const XmlElement* room = EntryOn(tile, "Room")) AddRoom(tile, *room);
        }
        for (const Tile tile : plan.Tiles()) {
            if (const XmlElement* thing = EntryOn(tile, "Thing")) AddThing(tile, *thing);
            // A tile that no room encloses gets neither floor, ceiling nor edges.
            if (!RoomAt(tile)) continue;
            AddFloorAndCeiling(tile);
            for (const Side side : FloorPlan::kSides) AddEdge(tile, side);
        }
    }

private:
    // Null for a tile without a label or with a label of another kind. A key that the legend lacks
    // fails here, whichever kind was asked for.
    const XmlElement* EntryOn(Tile tile, std::string_view kind) const {
        const auto label = plan.LabelOf(tile);
        const XmlElement* entry = label ? &legend.Require(label->key, plan.LineOf(tile)) : nullptr;
        return entry && entry->name == kind ? entry : nullptr;
    }

    // Null for coordinates outside the drawing too, so callers may ask about the neighbour of a
    // border tile.
    const XmlElement* RoomAt(Tile tile) const {
        const auto found = rooms.find({tile.x, tile.y});
        return found == rooms.end() ? nullptr : found->second;
    }

    // Rows of the drawing run down, which is towards negative z. With the corner at the origin,
    // tile (2, 1) has its middle at (25, 0, -15).
    Vec3 MiddleOf(Tile tile) const { return corner + (Vec3(tile.x, 0, -tile.y) + Vec3(0.5f, 0, -0.5f)) * kTileSize; }
    // Both tiles at an edge get the same position, but each gets the yaw of its own side.
    Pose EdgePose(Tile tile, Side side) const {
        return {(MiddleOf(tile) + MiddleOf(FloorPlan::Beyond(tile, side))) / 2.0f, FloorPlan::Yaw(side)};
    }

    void AddRoom(Tile labelled, const XmlElement& room) {
        Tile first = labelled, last = labelled;
        for (const Tile tile : plan.Enclosure(labelled)) {
            // Fails when an earlier label has claimed the tile, even one with the same key, so an
            // enclosure takes exactly one room label.
            if (!rooms.emplace(std::pair(tile.x, tile.y), &room).second) {
                plan.LineOf(labelled).Fail(format("no edge parts \"{}\" from another room", room.Require("key")));
            }
            first = glm::min(first, tile);
            last = glm::max(last, tile);
        }
        // The tiles are claimed by now; without a name, the room's children are not placed.
        if (!room.Find("name")) return;
        XmlElement contents = Element("Object", room.where, {{"name", room.Require("name") + " Room"}});
        // A <Door> is a template that `DoorOf` copies into doorways, not something that stands in
        // the room.
        std::ranges::copy_if(room.children, std::back_inserter(contents.children),
                             [](const XmlElement& child) { return child.name != "Door"; });
        // The middle of the rectangle around the room: tiles (0, 0) to (2, 1) give (15, 0, -10)
        // from a corner at the origin. In an L-shaped room this point can lie outside the room.
        const Vec3 middle = (MiddleOf(first) + MiddleOf(last)) / 2.0f;
        building.Add(Placed(std::move(contents), {middle, FloorPlan::Yaw(plan.LabelOf(labelled)->facing)}));
    }

    void AddThing(Tile tile, const XmlElement& thing) {
        if (!RoomAt(tile)) plan.LineOf(tile).Fail(format("\"{}\" stands in no room", thing.Require("key")));
        const Pose pose{MiddleOf(tile), FloorPlan::Yaw(plan.LabelOf(tile)->facing)};
        // Each child is placed by itself, turned by the label's facing; the thing gets no object
        // of its own.
        for (const XmlElement& child : thing.children) building.Add(Placed(child, pose), thing.ValueOr("in", ""));
    }

    void AddFloorAndCeiling(Tile tile) {
        const XmlElement& room = *RoomAt(tile);
        if (const XmlAttribute* floor = room.Find("floor")) {
            building.Add(Solid(Quad("Floor", MiddleOf(tile), {90, 0, 0}, *floor), "Floor", "Ground"));
        }
        const std::vector<std::string> pattern = SplitList(room.ValueOr("ceiling", ""));
        if (pattern.empty()) return;
        const auto height = static_cast<float>(AttributeOr(room, "storeys", 1)) * kTileSize;
        // Materials repeat along diagonals, so two of them make a chequerboard: tile (2, 1) takes
        // index 3 % 2 = 1, the second one.
        const XmlAttribute material{"", pattern[(tile.x + tile.y) % pattern.size()], room.where};
        building.Add(Quad("Ceiling", MiddleOf(tile) + kUp * height, {-90, 0, 0}, material));
    }

    /// The face that the tile's room sees, and from one side only, what the edge holds.
    void AddEdge(Tile tile, Side side) {
        // An edge between two rooms is visited twice, once from each tile, and each visit adds the
        // face for its own room.
        const char mark = plan.Edge(tile, side);
        if (mark == FloorPlan::kOpen) return;
        const XmlElement& room = *RoomAt(tile);
        const XmlElement* beyond = RoomAt(FloorPlan::Beyond(tile, side));
        const Pose pose = EdgePose(tile, side);
        // Done before the mark is told apart, so upper storeys stand above doorways as well. A
        // room with a rim stays low where nothing lies beyond.
        if (beyond || !room.Find("rim")) AddUpperWalls(room, pose);
        if (mark == FloorPlan::kWall) {
            // The test for `beyond` must come first, as the last one dereferences it.
            const bool isBoundary = !beyond || IsSealed(room) || IsSealed(*beyond);
            return building.Add(Solid(Face(pose, WholeWall(tile, side)), isBoundary ? "BoundaryWall" : ""));
        }

        const SourceLine where = plan.LineOf(tile, side);
        const XmlElement& edge = legend.Require({mark}, where);
        if (!beyond) where.Fail(format("\"{}\" leads out of the building", mark));
        if (const XmlAttribute* opening = edge.Find("opening")) {
            // Not `Solid`, so the opening can be passed; what blocks its sides comes from `Jambs`.
            // Walls "Brick" with opening "Arch" ask for the material "Brick_Arch".
            building.Add(Face(pose, {"", format("{}_{}", room.Require("walls"), opening->value), where}));
        }
        // Picks one of the two visits, or contents would appear twice. Between different rooms,
        // the one read earlier into the legend wins and becomes the outer room, so reordering
        // entries turns doors around. With the same entry on both sides, the visit from the north
        // or east side of a tile counts.
        const bool looksInward = beyond == &room ? side == Side::North || side == Side::East : beyond > &room;
        if (looksInward) FillEdge(edge, pose, room, *beyond);
    }

    static bool IsSealed(const XmlElement& room) { return AttributeOr(room, "sealed", false); }

    static XmlElement Face(const Pose& pose, const XmlAttribute& material, int storey = 0) {
        const float height = (static_cast<float>(storey) + 0.5f) * kTileSize;
        return Quad("Wall", pose.position + kUp * height, {0, pose.yaw, 0}, material);
    }

    // The first match wins: the wall of a thing that faces this side, the rim on an outer edge,
    // then "solid", then "walls". The fallback is evaluated in any case, so "walls" is required
    // even beside "solid".
    XmlAttribute WholeWall(Tile tile, Side side) const {
        const XmlElement& room = *RoomAt(tile);
        const XmlElement* thing = EntryOn(tile, "Thing");
        if (thing && thing->Find("wall") && plan.LabelOf(tile)->facing == side) return *thing->Find("wall");
        if (room.Find("rim") && !RoomAt(FloorPlan::Beyond(tile, side))) return *room.Find("rim");
        return {"", room.ValueOr("solid", room.Require("walls")), room.where};
    }

    void AddUpperWalls(const XmlElement& room, const Pose& pose) {
        // Storey 0 belongs to `AddEdge`. Three storeys add faces with their middles at 15 and 25
        // above the floor.
        for (int storey = 1; storey < AttributeOr(room, "storeys", 1); ++storey) {
            const XmlAttribute material{"", room.ValueOr("upper", room.Require("walls")), room.where};
            building.Add(Solid(Face(pose, material, storey), "BoundaryWall"));
        }
    }

    void FillEdge(const XmlElement& edge, const Pose& pose, const XmlElement& outer, const XmlElement& inner) {
        if (edge.Find("width") || edge.Find("height")) building.Add(Placed(Jambs(edge), pose));
        // A copy, because the legend's entry serves every edge with this mark and the names filled
        // in below differ from edge to edge.
        std::vector<XmlElement> contents = edge.children;
        if (AttributeOr(edge, "door", false)) contents.push_back(DoorOf(inner));
        for (XmlElement& object : contents) {
            // Only the object's own attributes are filled in, not those of its children.
            for (XmlAttribute& attribute : object.attributes) {
                attribute.value = Replace(attribute.value, "{outer}", outer.Require("walls"));
                attribute.value = Replace(attribute.value, "{inner}", inner.Require("walls"));
            }
            building.Add(Placed(std::move(object), pose), edge.ValueOr("in", ""));
        }
    }

    static XmlElement DoorOf(const XmlElement& room) {
        const auto found = std::ranges::find(room.children, "Door", &XmlElement::name);
        if (found == room.children.end()) room.where.Fail("the room has a doorway, but no <Door>");
        XmlElement door = *found;
        door.name = "Prefab";
        // Replaces any name the template has; `Building::Add` turns the "#" into a number.
        door.Set({"name", room.Require("name") + " Door #", door.where});
        return door;
    }

    FloorPlan plan;
    Vec3 corner;  ///< the drawing's top left, at the floor's height
    const Legend& legend;
    Building& building;
    // By tile x and y. Enclosures with the same key share one pointer, so `AddEdge` treats them as
    // the same room.
    std::map<std::pair<int, int>, const XmlElement*> rooms;
};

XmlElement ExpandMap(const XmlElement& use) {
    const XmlElement map = XmlElement::Load(format("maps/{}.xml", use.Require("source")));
    Legend legend;
    // The whole legend comes first, so entries may stand after the floors that use them.
    for (const XmlElement& entry : map.children) {
        if (entry.name != "Floor") legend.Read(entry);
    }
    Building building(use);
    for (const XmlElement& floor : map.children) {
        if (floor.name == "Floor") FloorBuilder(floor, legend, building).Build();
    }

    XmlElement object = std::move(building).Finish();
    object.Set({"name", use.Require("source"), use.where});
    // Runs after the default name is set, so a name given at the place of use wins over the
    // source.
    for (const XmlAttribute& attribute : use.attributes) {
        if (attribute.name != "source") object.Set(attribute);
    }
    std::ranges::copy(use.children, std::back_inserter(object.children));
    return object;
}

// Nothing here refers to it by name; its construction at start-up ties the element name to
// `ExpandMap`.
const Blueprint::MacroRegistration registration{"Map", ExpandMap};

}  // namespace
}  // namespace zt
