/*
 * Lines up a parent's active children by writing their anchors and positions. Arrange has
 * BreakIntoRuns measure them into runs, adds these up to an extent, may resize its own rectangle
 * to that, and only then places each cell. Indexing vectors by along and across lets one path
 * serve every flow.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Rect.h"

namespace zt {
namespace {

const Registration<Layout> registration{"Layout"};

struct Cell {
    Rect* rect = nullptr;
    Vec2 size{};
};

/// A column, a row, or one row of a grid.
struct Run {
    std::vector<Cell> cells;
    Vec2 size{};
};

std::vector<Run> BreakIntoRuns(const Object& parent, int along, float gap, float longest) {
    const Area area = Area::Of(parent);
    std::vector<Run> runs;
    for (const auto& child : parent.OwnedChildren()) {
        Rect* rect = child->Get<Rect>().Pointer();
        if (!rect || !child->IsActiveSelf()) continue;
        Vec2 size = area.OfChild(*child).box.Size();
        // Place pins both anchors to one point along this axis, after which sizeDelta alone is the
        // size.
        size[along] = rect->sizeDelta[along];
        // With room for 100, cells of 40 and a gap of 10, two take 90 and the third starts a new
        // run. A cell longer than the room gets a run to itself.
        if (runs.empty() || runs.back().size[along] + gap + size[along] > longest) runs.emplace_back();
        Run& run = runs.back();
        run.size[along] += size[along] + (run.cells.empty() ? 0 : gap);
        run.size[1 - along] = std::max(run.size[1 - along], size[1 - along]);
        run.cells.push_back({rect, size});
    }
    return runs;
}

/// Puts a cell's top left corner that far from its parent's, along one axis.
void Place(const Cell& cell, Vec2 corner, int axis) {
    Rect& rect = *cell.rect;
    const Vec2 topLeft(0, 1);
    rect.anchorMin[axis] = rect.anchorMax[axis] = topLeft[axis];
    // For corner (10, 20), a middle pivot and size 100 by 40, this gives (60, -40).
    rect.anchoredPosition[axis] = (Vec2(corner.x, -corner.y) + (rect.pivot - topLeft) * cell.size)[axis];
}

}  // namespace

void Layout::Describe(Fields& fields) {
    fields.Optional("flow", &Layout::flow).Optional("spacing", &Layout::spacing);
    fields.Optional("padding", &Layout::padding).Optional("align", &Layout::align);
    fields.Optional("fit", &Layout::fit);
}

void Layout::Arrange() const {
    const int along = flow == Flow::Column ? 1 : 0;
    const int across = 1 - along;
    const Box inside = Area::Of(object).box.Inset(Vec4(padding));
    const std::vector<Run> runs =
        BreakIntoRuns(object, along, spacing[along], flow == Flow::Grid ? inside.Size().x : kInfinity);

    Vec2 extent{};
    for (const Run& run : runs) {
        extent[along] = std::max(extent[along], run.size[along]);
        extent[across] += run.size[across] + (&run == &runs.front() ? 0 : spacing[across]);
    }
    if (const Ref<Rect> own = Get<Rect>(); own && fit) {
        const int axis = flow == Flow::Row ? 0 : 1;
        // Adds the difference, since sizeDelta is not the whole size under stretched anchors. The
        // room is measured again afterwards because this changes it.
        own->sizeDelta[axis] += extent[axis] - inside.Size()[axis];
    }

    // From here on, places count from the top left.
    const Vec2 room = Area::Of(object).box.Inset(Vec4(padding)).Size();
    // FractionOf counts from the bottom, so Top's height of 1 becomes 0 here.
    const Vec2 share(FractionOf(align).x, 1 - FractionOf(align).y);
    Vec2 pen = padding + (room - extent) * share;
    for (const Run& run : runs) {
        // Each run is aligned by itself, so a short last row of a centred grid is centred too.
        pen[along] = padding + (room[along] - run.size[along]) * share[along];
        for (const Cell& cell : run.cells) {
            Vec2 corner = pen;
            corner[across] += (run.size[across] - cell.size[across]) * share[across];
            Place(cell, corner, along);
            // Anchors that lie apart mean a stretched child; placing it across would collapse
            // them.
            if (cell.rect->anchorMin[across] == cell.rect->anchorMax[across]) Place(cell, corner, across);
            pen[along] += cell.size[along] + spacing[along];
        }
        pen[across] += run.size[across] + spacing[across];
    }
}

}  // namespace zt
