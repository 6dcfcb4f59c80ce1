/*
 * Files renderers into cells of 20 units within blocks of 80, and finds from those boxes what a
 * camera may see or an eye is near. Touch only puts a renderer on a waiting list; FileWaiting,
 * which runs before the blocks are walked, moves it to its cell and refits the bounds that
 * changed. For a perspective camera, Cull walks the boxes once to build a horizon and again to
 * test against it. It then records the pass that WasDrawn, RecentDrawing and Kept read later.
 */
#include "engine/render/RenderGrid.h"

#include "engine/render/Camera.h"
#include "engine/render/Horizon.h"
#include "engine/render/Picture.h"
#include "engine/scene/Time.h"

namespace zt {
namespace {

constexpr float kCellSize = 20;
constexpr float kBlockSize = 4 * kCellSize;
/// Of its distance: about three pixels at 720 lines.
constexpr float kSpeck = 0.0025f;
/// Some seconds' walk: what lies closer starts decoding its pictures, so that none is decoded in the frame that first
/// shows it.
constexpr float kForesight = 8 * kCellSize;

template <class T>
using ByDistance = std::vector<std::pair<float, T>>;

// Stable, so that boxes at an equal distance keep the order in which they were gathered.
template <class T>
void SortNearToFar(ByDistance<T>& list) {
    std::ranges::stable_sort(list, {}, &std::pair<float, T>::first);
}

GridKey KeyOf(Vec3 point, float size) {
    // The shift keeps centres that lie on a border, give or take a rounding error, in one cell:
    // with a size of 20, both 39.999 and 40 give 2. It is a share of the size, 0.2 units for a
    // cell but 0.8 for a block, so the same cell key can turn up in two neighbouring blocks.
    const Vec3 place = point / size + 0.01f;
    return {FloorToInt(place.x), FloorToInt(place.y), FloorToInt(place.z)};
}

/// The cells or blocks in view. Those close behind the camera count too: the tile under the eye is where the floor's
/// cover starts.
template <class T>
ByDistance<const T*> InView(const std::map<GridKey, T>& boxes, const Frustum& frustum, Vec3 eye) {
    // The pointers lead into the map itself, so they hold only until the next filing drops a box.
    ByDistance<const T*> found;
    for (const auto& [key, box] : boxes) {
        const float distance = box.bounds.DistanceTo(eye);
        if (distance < kCellSize || frustum.Touches(box.bounds)) found.emplace_back(distance, &box);
    }
    SortNearToFar(found);
    return found;
}

/// Gives the horizon the cell's walls, and `covers` its floors and ceilings.
void GatherOccluders(const GridCell& cell, const Camera& camera, Horizon& horizon, ByDistance<const Mat4*>& covers) {
    const Vec3 eye = camera.Position();
    for (const auto& [renderer, bounds] : cell.entries) {
        if (std::abs(bounds.Center().y - eye.y) > kCellSize || bounds.DistanceTo(eye) < 2 * camera.nearClip) continue;
        if (!camera.cullingMask.Has(renderer->object.GetLayer()) || !renderer->IsSolidQuad()) continue;
        const Mat4& pose = renderer->OccludingPose();
        const DrawBounds quad = DrawBounds::Around(kZero, {0.5f, 0.5f, 0}).Transformed(pose);
        // An upright quad 3 units tall reaches 1.5 from its centre and is a wall; a flat floor
        // tile hardly reaches up at all and is a cover.
        if (quad.Reach().y > 1) {
            horizon.AddWall(pose);
        } else {
            // Only the address is kept, so the pose must stay where it is until CloseHorizon has
            // added the covers.
            covers.emplace_back(Distance(quad.Center(), eye), &pose);
        }
    }
}

/// The figure that a renderer is part of: its topmost object on the layer of characters, or none.
const Object* FigureOf(const Object& part) {
    const Object* figure = nullptr;
    for (const Object* at = &part; at; at = at->Parent().Pointer()) {
        // The climb goes on to the root, and a higher match replaces a lower one.
        if (at->GetLayer() == Layer::Character) figure = at;
    }
    return figure;
}

/// No view opens inside a figure: a figure that any part of comes within the eye's clearance is left out whole, as a
/// player who walks into another, or watches from his eyes, would expect to see past him.
void LeaveOutFiguresAtTheEye(std::vector<Renderer*>& visible, const std::vector<Renderer*>& nearEye,
                             const Camera& camera) {
    std::vector<const Object*> figures;
    for (const Renderer* renderer : nearEye) {
        // The list was chosen by bounding boxes; this asks the renderer itself for its distance.
        if (renderer->DistanceFromEye(camera) >= camera.clearance) continue;
        const Object* figure = FigureOf(renderer->object);
        if (figure && std::ranges::find(figures, figure) == figures.end()) figures.push_back(figure);
    }
    if (figures.empty()) return;
    // Scenery has no figure and gives null, which is never put in the list, so it stays. The order
    // from near to far is kept.
    std::erase_if(visible, [&](const Renderer* renderer) {
        return std::ranges::find(figures, FigureOf(renderer->object)) != figures.end();
    });
}

void CloseHorizon(Horizon& horizon, const ByDistance<const GridBlock*>& blocks, const Camera& camera,
                  const Frustum& frustum) {
    ByDistance<const Mat4*> covers;
    // Walls are added on the way from near to far, so those already found spare the walk through
    // blocks and cells behind them. Covers wait until all walls are in, and are then sorted across
    // cells.
    for (const auto& [blockDistance, block] : blocks) {
        if (horizon.IsBehindWalls(block->bounds)) continue;
        for (const auto& [distance, cell] : InView(block->cells, frustum, camera.Position())) {
            if (!horizon.IsBehindWalls(cell->bounds)) GatherOccluders(*cell, camera, horizon, covers);
        }
    }
    SortNearToFar(covers);
    for (const auto& [distance, pose] : covers) horizon.AddCover(*pose);
}

}  // namespace

void GridBlock::Refit() {
    // No renderer points at an empty cell, since Remove clears the pointer as it takes the entry
    // out.
    std::erase_if(cells, [](const auto& keyed) { return keyed.second.entries.empty(); });
    // Bounds only grow by adding, so they start from nothing here, and unchanged cells must be
    // added again as well.
    bounds = {};
    for (auto& [key, cell] : cells) {
        if (std::exchange(cell.changed, false)) {
            cell.bounds = {};
            for (const GridCell::Entry& entry : cell.entries) cell.bounds.Add(entry.bounds);
        }
        bounds.Add(cell.bounds);
    }
}

RenderGrid& RenderGrid::Instance() {
    static RenderGrid grid;
    return grid;
}

void RenderGrid::Touch(Renderer& renderer) {
    // The flag keeps a renderer from waiting twice, until FileWaiting clears it.
    if (std::exchange(renderer.awaitsFiling, true)) return;
    waiting.emplace_back(renderer);
    if (waiting.size() < purgeAt) return;
    // With no window nothing is drawn, and so nothing else would empty the list.
    std::erase(waiting, nullptr);
    // The limit grows with what is left, so purges stay rare: with 500 still waiting, the next
    // comes at 1524.
    purgeAt = 2 * waiting.size() + 1024;
}

// Entries hold plain pointers, so a renderer has to be removed before it is destroyed. A second
// call finds no cell and does nothing.
void RenderGrid::Remove(Renderer& renderer) {
    GridCell* cell = std::exchange(renderer.cell, nullptr);
    if (!cell) return;
    // The rest keep their order, which is the order of drawing among equals.
    auto& entries = cell->entries;
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(renderer.entryInCell));
    // Those behind the gap move up by one, and their stored index must follow: without entry 2 of
    // five, entries 3 and 4 become 2 and 3.
    for (size_t i = renderer.entryInCell; i < entries.size(); ++i) entries[i].renderer->entryInCell = i;
    cell->changed = cell->block->changed = true;
    // Nothing may be waiting, and without this FileWaiting would return before it refits the
    // block.
    refitDue = true;
}

// Fails for a renderer that has no cell yet, has empty bounds or has moved to another cell;
// FileWaiting then removes it and files it afresh. The refit is left to FileWaiting as well.
bool RenderGrid::Refile(Renderer& renderer, const DrawBounds& bounds) {
    GridCell* cell = renderer.cell;
    if (!cell || bounds.IsEmpty() || cell->key != KeyOf(bounds.Center(), kCellSize)) return false;
    // The pieces of the school that tremble on the beat move in place, many in every frame.
    cell->entries[renderer.entryInCell].bounds = bounds;
    cell->changed = cell->block->changed = true;
    return true;
}

void RenderGrid::FileWaiting() {
    // It is asked for several times a frame, and most of them find nothing changed.
    if (waiting.empty() && !refitDue) return;
    // The list is emptied before the loop, so a renderer touched meanwhile lands on the new list
    // and waits for the next filing.
    for (const Ref<Renderer>& renderer : std::exchange(waiting, {})) {
        if (!renderer) continue;
        renderer->awaitsFiling = false;
        // A disabled renderer gets empty bounds, which takes it out of its cell and files it
        // nowhere.
        const DrawBounds bounds = renderer->IsActiveAndEnabled() ? renderer->WorldBounds() : DrawBounds();
        if (Refile(*renderer, bounds)) continue;
        Remove(*renderer);
        if (bounds.IsEmpty()) continue;
        // A map leaves its other elements in place when one is added or erased, so the pointers to
        // cells and blocks held elsewhere stay good.
        GridBlock& block = blocks[KeyOf(bounds.Center(), kBlockSize)];
        const GridKey key = KeyOf(bounds.Center(), kCellSize);
        GridCell& cell = block.cells[key];
        // Taken before the push, when the size is the index that the new entry will have.
        renderer->entryInCell = cell.entries.size();
        cell.entries.push_back({renderer.Pointer(), bounds});
        cell.block = &block;
        cell.key = key;
        cell.changed = block.changed = true;
        renderer->cell = &cell;
    }
    for (auto& [key, block] : blocks) {
        if (std::exchange(block.changed, false)) block.Refit();
    }
    // Must follow the refits, as they are what empties a block of its cells.
    std::erase_if(blocks, [](const auto& keyed) { return keyed.second.cells.empty(); });
    refitDue = false;
}

void RenderGrid::Foresee(Vec3 eye) {
    const GridKey here = KeyOf(eye, kCellSize);
    // After ForeseeAnew there is no former cell to match, so the walk is made even if the eye has
    // not moved.
    if (std::exchange(foreseenFrom, here) == here) return;
    FileWaiting();
    // Near first, since what is decoded ahead has a budget.
    ByDistance<const GridCell*> near;
    for (const auto& [blockKey, block] : blocks) {
        // No frustum is asked, so what stands behind the eye is foreseen too, before it turns
        // round.
        if (block.bounds.DistanceTo(eye) > kForesight) continue;
        for (const auto& [cellKey, cell] : block.cells) {
            const float distance = cell.bounds.DistanceTo(eye);
            if (distance <= kForesight) near.emplace_back(distance, &cell);
        }
    }
    SortNearToFar(near);
    Picture::BeginForesight();
    for (const auto& [distance, cell] : near) {
        for (const GridCell::Entry& entry : cell->entries) entry.renderer->Prefetch();
    }
    Picture::EndForesight();
}

bool RenderGrid::WasDrawn(const Renderer& renderer, const Camera& camera) const {
    const auto drawing = drawings.find(&camera);
    // All cameras draw their pass numbers from one counter, so a match stands for one drawing of
    // one camera.
    return drawing != drawings.end() && renderer.drawnIn == drawing->second.pass;
}

std::optional<std::uint64_t> RenderGrid::RecentDrawing(const Camera& camera) const {
    const auto drawing = drawings.find(&camera);
    // In frame 100 a drawing of frame 99 still counts, and one of frame 98 does not.
    if (drawing == drawings.end() || drawing->second.frame < Time::FrameCount() - 1) return std::nullopt;
    return drawing->second.pass;
}

std::vector<Renderer*> RenderGrid::Kept(const Camera& camera) const {
    std::vector<Renderer*> kept;
    const auto drawing = drawings.find(&camera);
    if (drawing == drawings.end()) return kept;
    for (const Ref<Renderer>& renderer : drawing->second.kept) {
        // Since that drawing a renderer may have been destroyed or disabled.
        if (renderer && renderer->IsActiveAndEnabled()) kept.push_back(renderer.Pointer());
    }
    return kept;
}

std::vector<Renderer*> RenderGrid::TakeRehearsal(Vec3 eye) {
    if (std::exchange(rehearsed, true)) return {};
    FileWaiting();
    std::vector<Renderer*> near;
    for (const auto& [blockKey, block] : blocks) {
        if (block.bounds.DistanceTo(eye) > kForesight) continue;
        for (const auto& [cellKey, cell] : block.cells) {
            if (cell.bounds.DistanceTo(eye) > kForesight) continue;
            // Distance is judged by the cell, so some renderers a little further off come along,
            // in the order of the keys and not from near to far.
            for (const GridCell::Entry& entry : cell.entries) near.push_back(entry.renderer);
        }
    }
    return near;
}

// Unlike Cull, it looks at neither layers nor size and records no drawing.
std::vector<Renderer*> RenderGrid::InFrustum(const Frustum& frustum) {
    FileWaiting();
    std::vector<Renderer*> found;
    for (const auto& [blockKey, block] : blocks) {
        if (!frustum.Touches(block.bounds)) continue;
        for (const auto& [cellKey, cell] : block.cells) {
            if (!frustum.Touches(cell.bounds)) continue;
            for (const auto& [renderer, bounds] : cell.entries) {
                if (frustum.Touches(bounds)) found.push_back(renderer);
            }
        }
    }
    return found;
}

std::vector<Renderer*> RenderGrid::Cull(const Camera& camera) {
    FileWaiting();
    const Vec3 eye = camera.Position();
    const Frustum frustum(camera.WorldToClip());
    const ByDistance<const GridBlock*> blocksInView = InView(blocks, frustum, eye);
    Horizon horizon(eye);
    // The horizon is built round a single eye point, which parallel projection does not have, so
    // there it stays empty and hides nothing.
    if (camera.orthographicSize <= 0) CloseHorizon(horizon, blocksInView, camera, frustum);

    ByDistance<const GridCell*> cells;
    for (const auto& [distance, block] : blocksInView) {
        if (horizon.Hides(block->bounds)) continue;
        std::ranges::copy(InView(block->cells, frustum, eye), std::back_inserter(cells));
    }
    // Needed although each block gave its cells in order: a near block may hold cells further off
    // than those of the next.
    SortNearToFar(cells);

    std::vector<Renderer*> visible;
    std::vector<Renderer*> nearEye;
    for (const auto& [distance, cell] : cells) {
        if (horizon.Hides(cell->bounds)) continue;
        for (const auto& [renderer, bounds] : cell->entries) {
            if (!camera.cullingMask.Has(renderer->object.GetLayer()) || !frustum.Touches(bounds)) continue;
            // At a distance of 200, what reaches less than 0.5 is dropped. The distance is the
            // cell's, whose bounds enclose the renderer's, so it errs towards drawing.
            if (camera.occlusionCulling && Length(bounds.Reach()) < kSpeck * distance) continue;
            if (horizon.Hides(bounds)) continue;
            visible.push_back(renderer);
            if (bounds.DistanceTo(eye) < camera.clearance) nearEye.push_back(renderer);
        }
    }
    LeaveOutFiguresAtTheEye(visible, nearEye, camera);
    const std::uint64_t pass = ++passes;
    Drawing& drawing = drawings[&camera];
    drawing.pass = pass;
    drawing.frame = Time::FrameCount();
    drawing.kept.assign(visible.begin(), visible.end());
    // Stamped after figures at the eye were left out, so they do not count as drawn.
    for (Renderer* renderer : visible) renderer->drawnIn = pass;
    return visible;
}

}  // namespace zt
