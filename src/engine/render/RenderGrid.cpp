#include "engine/render/RenderGrid.h"

#include "engine/render/Camera.h"
#include "engine/render/Horizon.h"

namespace zt {
namespace {

constexpr float kCellSize = 20;
/// Of its distance: about three pixels at 720 lines.
constexpr float kSpeck = 0.0025f;

template <class T>
using ByDistance = std::vector<std::pair<float, T>>;

template <class T>
void SortNearToFar(ByDistance<T>& list) {
    std::ranges::stable_sort(list, {}, &std::pair<float, T>::first);
}

/// Things behind the camera count too: the tile under the eye is where the floor's cover starts.
void CloseHorizon(Horizon& horizon, const ByDistance<const GridCell*>& cells, const Camera& camera) {
    const Vec3 eye = camera.Position();
    ByDistance<const Mat4*> covers;
    for (const auto& [distance, cell] : cells) {
        if (horizon.IsBehindWalls(cell->bounds)) continue;
        for (const auto& [renderer, bounds] : cell->entries) {
            if (std::abs(bounds.Center().y - eye.y) > kCellSize || bounds.DistanceTo(eye) < 2 * camera.nearClip)
                continue;
            if (!camera.cullingMask.Has(renderer->object.GetLayer()) || !renderer->IsSolidQuad()) continue;
            if (bounds.Reach().y > 1) {
                horizon.AddWall(renderer->object.LocalToWorld());
            } else {
                covers.emplace_back(Distance(bounds.Center(), eye), &renderer->object.LocalToWorld());
            }
        }
    }
    SortNearToFar(covers);
    for (const auto& [distance, pose] : covers) horizon.AddCover(*pose);
}

}  // namespace

RenderGrid& RenderGrid::Instance() {
    static RenderGrid grid;
    return grid;
}

void RenderGrid::Touch(Renderer& renderer) {
    if (std::exchange(renderer.awaitsFiling, true)) return;
    waiting.emplace_back(renderer);
    if (waiting.size() < purgeAt) return;
    // With no window nothing is drawn, and so nothing else would empty the list.
    std::erase(waiting, nullptr);
    purgeAt = 2 * waiting.size() + 1024;
}

void RenderGrid::Remove(Renderer& renderer) {
    GridCell* cell = std::exchange(renderer.cell, nullptr);
    if (!cell) return;
    std::erase_if(cell->entries, [&](const GridCell::Entry& entry) { return entry.renderer == &renderer; });
    cell->boundsStale = true;
}

void RenderGrid::FileWaiting() {
    for (const Ref<Renderer>& renderer : std::exchange(waiting, {})) {
        if (!renderer) continue;
        renderer->awaitsFiling = false;
        Remove(*renderer);
        const DrawBounds bounds = renderer->IsActiveAndEnabled() ? renderer->WorldBounds() : DrawBounds();
        if (bounds.IsEmpty()) continue;
        const Vec3 place = bounds.Center() / kCellSize + 0.01f;
        renderer->cell = &cells[{FloorToInt(place.x), FloorToInt(place.y), FloorToInt(place.z)}];
        renderer->cell->entries.push_back({renderer.Pointer(), bounds});
        renderer->cell->bounds.Add(bounds);
    }
    std::erase_if(cells, [](const auto& keyed) { return keyed.second.entries.empty(); });
    for (auto& [key, cell] : cells) {
        if (!std::exchange(cell.boundsStale, false)) continue;
        cell.bounds = {};
        for (const GridCell::Entry& entry : cell.entries) cell.bounds.Add(entry.bounds);
    }
}

std::vector<Renderer*> RenderGrid::Cull(const Camera& camera) {
    FileWaiting();
    const Vec3 eye = camera.Position();
    const Frustum frustum(camera.WorldToClip());
    ByDistance<const GridCell*> near;
    for (const auto& [key, cell] : cells) {
        const float distance = cell.bounds.DistanceTo(eye);
        if (distance < kCellSize || frustum.Touches(cell.bounds)) near.emplace_back(distance, &cell);
    }
    SortNearToFar(near);

    Horizon horizon(eye);
    if (camera.orthographicSize <= 0) CloseHorizon(horizon, near, camera);

    std::vector<Renderer*> visible;
    for (const auto& [distance, cell] : near) {
        if (horizon.Hides(cell->bounds)) continue;
        for (const auto& [renderer, bounds] : cell->entries) {
            if (!camera.cullingMask.Has(renderer->object.GetLayer()) || !frustum.Touches(bounds)) continue;
            if (camera.occlusionCulling && Length(bounds.Reach()) < kSpeck * distance) continue;
            if (!horizon.Hides(bounds)) visible.push_back(renderer);
        }
    }
    return visible;
}

}  // namespace zt
