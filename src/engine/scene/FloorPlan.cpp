/*
 * Reads a floor drawn in text as a grid of tiles. Tile coordinates are turned into the character
 * at the tile's middle, and labels and edges are looked up at fixed offsets from there, all
 * through `At`, which gives a blank for anything undrawn. `Enclosure` builds on `Edge` to flood a
 * room, and `LineOf` maps tiles back to source lines for error messages.
 */
#include "engine/scene/FloorPlan.h"

#include <set>

#include "engine/base/Strings.h"

namespace zt {
namespace {

/// Characters and lines from one tile to the next.
constexpr glm::ivec2 kPitch{4, 2};
// Both tables are indexed by `Side`: '>' stands at 1, as `East` does, and its step is {1, 0}. Rows
// count downwards, so north is -1.
constexpr std::string_view kArrows = "^>v<";
constexpr std::array kSteps{glm::ivec2{0, -1}, glm::ivec2{1, 0}, glm::ivec2{0, 1}, glm::ivec2{-1, 0}};

// Tile (1, 0) gives (4, 0) + (2, 1) = (6, 1), the second letter of its key.
glm::ivec2 MiddleOf(FloorPlan::Tile tile) {
    return tile * kPitch + kPitch / 2;
}

glm::ivec2 StepTo(FloorPlan::Side side) {
    return kSteps.at(static_cast<size_t>(side));
}

}  // namespace

FloorPlan::FloorPlan(const XmlElement& floor) : lines(Split(floor.text, '\n')), firstLine(floor.where) {
    // The drawing starts on the line after its tag.
    lines.erase(lines.begin());
    ++firstLine.line;
    // The closing edge is lost in the division: a line of 9 characters makes 9 / 4 = 2 tiles, and
    // 3 lines make one row.
    for (const std::string& line : lines) size.x = std::max(size.x, static_cast<int>(line.size()) / kPitch.x);
    size.y = static_cast<int>(lines.size()) / kPitch.y;
}

FloorPlan::Tile FloorPlan::Beyond(Tile tile, Side side) {
    return tile + StepTo(side);
}

std::vector<FloorPlan::Tile> FloorPlan::Tiles() const {
    std::vector<Tile> tiles;
    for (int row = 0; row < size.y; ++row) {
        for (int column = 0; column < size.x; ++column) tiles.emplace_back(column, row);
    }
    return tiles;
}

std::optional<FloorPlan::Label> FloorPlan::LabelOf(Tile tile) const {
    const glm::ivec2 middle = MiddleOf(tile);
    const std::string key{At(middle + StepTo(Side::West)), At(middle)};
    const char arrow = At(middle + StepTo(Side::East));
    if (Trim(key).empty() && arrow == ' ') return std::nullopt;
    const size_t facing = kArrows.find(arrow);
    if (facing == std::string_view::npos) LineOf(tile).Fail(format("\"{}\" needs one of {} after it", key, kArrows));
    return Label{key, kSides.at(facing)};
}

char FloorPlan::Edge(Tile tile, Side side) const {
    // Half a pitch from the middle lies the edge: east of tile (1, 0) that is (6, 1) + (2, 0) =
    // (8, 1).
    const char mark = At(MiddleOf(tile) + StepTo(side) * kPitch / 2);
    return mark == '-' ? kWall : mark;
}

std::vector<FloorPlan::Tile> FloorPlan::Enclosure(Tile start) const {
    std::vector<Tile> reached{start};
    std::set<std::pair<int, int>> seen{{start.x, start.y}};
    for (size_t next = 0; next < reached.size(); ++next) {
        // A copy, because `push_back` below may move the vector's contents.
        const Tile tile = reached[next];
        if (tile != glm::clamp(tile, Tile(0), size - 1)) LineOf(start).Fail("a room on this line is not closed");
        for (const Side side : kSides) {
            const Tile beyond = Beyond(tile, side);
            // A tile is marked as seen when it is queued, so it is listed once even if several
            // openings lead to it.
            if (Edge(tile, side) == kOpen && seen.emplace(beyond.x, beyond.y).second) reached.push_back(beyond);
        }
    }
    return reached;
}

SourceLine FloorPlan::LineOf(Tile tile) const {
    return {firstLine.file, firstLine.line + MiddleOf(tile).y};
}

SourceLine FloorPlan::LineOf(Tile tile, Side side) const {
    return {firstLine.file, LineOf(tile).line + StepTo(side).y};
}

char FloorPlan::At(glm::ivec2 character) const {
    const bool isDrawn = character.y < std::ssize(lines) && character.x < std::ssize(lines[character.y]);
    return isDrawn ? lines[character.y][character.x] : ' ';
}

}  // namespace zt
