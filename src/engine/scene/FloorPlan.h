#pragma once

#include <array>
#include <optional>

#include "engine/base/Math.h"
#include "engine/base/Xml.h"

namespace zt {

/// One floor of a map, read from its drawing. A tile is three characters wide and one line high, between its edges:
///
///     +---+-D-+
///     |MA^ dk>|     a key, then the way it faces
///     +---+---+
class FloorPlan {
public:
    /// Column and row, from the top left.
    using Tile = glm::ivec2;

    /// In the order of their yaws, a quarter turn apart.
    enum class Side { North, East, South, West };
    static constexpr std::array kSides{Side::North, Side::East, Side::South, Side::West};
    static constexpr char kOpen = ' ';
    static constexpr char kWall = '|';

    struct Label {
        std::string key;
        Side facing = Side::North;
    };

    /// The drawing is the element's text.
    explicit FloorPlan(const XmlElement& floor);

    static Tile Beyond(Tile tile, Side side);
    static float Yaw(Side side) { return 90 * static_cast<float>(side); }

    /// Row by row.
    std::vector<Tile> Tiles() const;
    std::optional<Label> LabelOf(Tile tile) const;
    /// `kOpen`, `kWall`, or the mark that is drawn there.
    char Edge(Tile tile, Side side) const;
    /// All that can be reached from `start` without crossing an edge. Fails if that leads off the drawing.
    std::vector<Tile> Enclosure(Tile start) const;

    SourceLine LineOf(Tile tile) const;
    SourceLine LineOf(Tile tile, Side side) const;

private:
    char At(glm::ivec2 character) const;

    std::vector<std::string> lines;
    SourceLine firstLine;
    Tile size{0};
};

}  // namespace zt
