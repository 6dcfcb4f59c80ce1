#include "engine/render/Renderer.h"

#include <optional>

#include "engine/render/Camera.h"
#include "engine/render/RenderGrid.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Roster.h"

namespace zt {
namespace {

/// Up to so many watched renderers, testing each is quicker than searching the grid, which takes filing first.
constexpr size_t kFewWatched = 256;

/// Those that watch for their components.
Roster<Renderer> watched;
/// Those last told that they became visible, and not told otherwise since.
Refs<Renderer> shown;
std::uint64_t visibilityPasses = 0;

/// Only the classes that watch visibility have anything to hear. A callback may add and remove components on the way.
template <class Function>
void TellComponents(const Object& object, Function&& tell) {
    const auto& components = object.OwnedComponents();
    for (size_t i = 0; i < components.size();) {
        Component& component = *components[i];
        if (component.Type().watchesVisibility) Log::Guarded([&] { tell(component); });
        if (i < components.size() && components[i].get() == &component) ++i;
    }
}

bool AnyoneWatches(const Object& object) {
    return std::ranges::any_of(object.OwnedComponents(), [](const auto& component) {
        return component->Type().watchesVisibility && component->WatchesVisibility();
    });
}

bool HearsWillRender(const Object& object) {
    return std::ranges::any_of(object.OwnedComponents(),
                               [](const auto& component) { return component->Type().hearsWillRender; });
}

}  // namespace

void Renderer::Describe(Fields& fields) {
    fields.Readout("visible", &Renderer::IsVisible).Readout("drawn", &Renderer::WasDrawn);
}

float Renderer::DistanceFromEye(const Camera& camera) const {
    return WorldBounds().DistanceTo(camera.Position());
}

bool Renderer::WasDrawn() const {
    const Ref<Camera> camera = Camera::Main();
    return camera && RenderGrid::Instance().WasDrawn(*this, *camera);
}

bool Renderer::IsVisible() const {
    const Ref<Camera> camera = Camera::Main();
    return camera && IsVisible(*camera, Frustum(camera->WorldToClip()));
}

bool Renderer::IsSeen() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return false;
    const std::optional<std::uint64_t> drawing = RenderGrid::Instance().RecentDrawing(*camera);
    if (!drawing) return IsVisible(*camera, Frustum(camera->WorldToClip()));
    return IsActiveAndEnabled() && drawnIn == *drawing;
}

bool Renderer::IsVisible(const Camera& camera, const Frustum& view) const {
    if (!IsActiveAndEnabled() || !camera.cullingMask.Has(object.GetLayer())) return false;
    const DrawBounds bounds = WorldBounds();
    return !bounds.IsEmpty() && view.Touches(bounds);
}

void Renderer::WatchVisibility() {
    if (IsActiveAndEnabled() && !std::exchange(watching, true)) watched.Add(*this);
}

void Renderer::OnEnable() {
    Reshaped();
    const auto watches = [](const auto& component) { return component->Type().watchesVisibility; };
    if (std::ranges::any_of(object.OwnedComponents(), watches)) WatchVisibility();
    mayHearWillRender = HearsWillRender(object);
}

void Renderer::OnSiblingAdded(Component& added) {
    // One that joins later, as the pulse of a boss fight does, hears of the gaze as much as one that was there first.
    if (added.Type().watchesVisibility) WatchVisibility();
    if (added.Type().hearsWillRender) mayHearWillRender = true;
}

void Renderer::OnDisable() {
    RenderGrid::Instance().Remove(*this);
    if (std::exchange(watching, false)) watched.Remove(*this);
    if (std::exchange(wasVisible, false)) TellComponents(object, std::mem_fn(&Component::OnBecameInvisible));
}

void Renderer::Reshaped() {
    if (IsActiveAndEnabled()) RenderGrid::Instance().Touch(*this);
}

void Renderer::ReportVisibility() {
    if (watched.Size() == 0) return;
    const Ref<Camera> camera = Camera::Main();
    // Nothing is told before the last of them is marked, so none is destroyed on the way.
    std::vector<Renderer*> inView;
    const std::optional<std::uint64_t> drawing = camera ? RenderGrid::Instance().RecentDrawing(*camera) : std::nullopt;
    if (drawing) {
        // What the camera drew, which leaves out what the walls hide: the pieces of a boss fight are many, and most
        // of those before the eye stand in other rooms.
        for (Renderer* renderer : RenderGrid::Instance().Kept(*camera)) {
            if (renderer->watching) inView.push_back(renderer);
        }
    } else if (camera) {
        const Frustum view(camera->WorldToClip());
        if (watched.Size() <= kFewWatched) {
            for (const Ref<Renderer>& renderer : watched.Snapshot()) {
                if (renderer->IsVisible(*camera, view)) inView.push_back(renderer.Pointer());
            }
        } else {
            // Many: the grid passes over whole wings out of view.
            for (Renderer* renderer : RenderGrid::Instance().InFrustum(view)) {
                if (renderer->watching && camera->cullingMask.Has(renderer->object.GetLayer())) {
                    inView.push_back(renderer);
                }
            }
        }
    }
    const std::uint64_t pass = ++visibilityPasses;
    for (Renderer* renderer : inView) renderer->seenIn = pass;

    // A callback may enable, disable or destroy any of them on the way. A destroyed one's memory lasts out the frame.
    for (const Ref<Renderer>& renderer : std::exchange(shown, {})) {
        if (!renderer || !renderer->wasVisible) continue;
        if (renderer->seenIn == pass || !AnyoneWatches(renderer->object)) {
            shown.push_back(renderer);
            continue;
        }
        renderer->wasVisible = false;
        TellComponents(renderer->object, std::mem_fn(&Component::OnBecameInvisible));
    }
    // One already shown was active and enabled since, or it would have been told otherwise; most in view are, and
    // most have nothing more to hear.
    const auto watchedNow = [](const Renderer& renderer) {
        return renderer.IsActiveAndEnabled() && AnyoneWatches(renderer.object);
    };
    for (Renderer* seen : inView) {
        if (seen->wasVisible && !seen->mayHearWillRender) continue;
        if (!seen->IsAlive()) continue;
        const Ref<Renderer> renderer(seen);
        if (!renderer->wasVisible) {
            if (!watchedNow(*renderer)) continue;
            renderer->wasVisible = true;
            shown.push_back(renderer);
            TellComponents(renderer->object, std::mem_fn(&Component::OnBecameVisible));
            if (!renderer) continue;
        }
        if (!HearsWillRender(renderer->object) || !watchedNow(*renderer)) continue;
        TellComponents(renderer->object, [](Component& other) { other.OnWillRender(*Camera::Main()); });
    }
}

}  // namespace zt
