#include "engine/render/Renderer.h"

#include <optional>

#include "engine/render/Camera.h"
#include "engine/render/RenderGrid.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Roster.h"

namespace zt {
namespace {

Roster<Renderer> watched;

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

bool Renderer::IsVisible(const Camera& camera, const Frustum& view) const {
    return IsVisible(camera, view, WorldBounds());
}

bool Renderer::IsVisible(const Camera& camera, const Frustum& view, const DrawBounds& bounds) const {
    if (!IsActiveAndEnabled() || !camera.cullingMask.Has(object.GetLayer())) return false;
    return !bounds.IsEmpty() && view.Touches(bounds);
}

const DrawBounds& Renderer::ShapedBounds() {
    if (!shapedBounds) shapedBounds = WorldBounds();
    return *shapedBounds;
}

void Renderer::WatchVisibility() {
    if (IsActiveAndEnabled()) watched.Add(*this);
}

void Renderer::OnEnable() {
    Reshaped();
    const auto watches = [](const auto& component) { return component->Type().watchesVisibility; };
    if (std::ranges::any_of(object.OwnedComponents(), watches)) WatchVisibility();
}

void Renderer::OnSiblingAdded(Component& added) {
    // One that joins later, as the pulse of a boss fight does, hears of the gaze as much as one that was there first.
    if (added.Type().watchesVisibility) WatchVisibility();
}

void Renderer::OnDisable() {
    RenderGrid::Instance().Remove(*this);
    watched.Remove(*this);
    if (std::exchange(wasVisible, false)) TellComponents(object, std::mem_fn(&Component::OnBecameInvisible));
}

void Renderer::Reshaped() {
    shapedBounds.reset();
    if (IsActiveAndEnabled()) RenderGrid::Instance().Touch(*this);
}

void Renderer::ReportVisibility() {
    // The view is the same for all, and costs more to work out than most of them cost to test.
    const Ref<Camera> camera = Camera::Main();
    const std::optional<Frustum> view = camera ? std::optional(Frustum(camera->WorldToClip())) : std::nullopt;
    watched.ForEach([&](Renderer& renderer) {
        if (!AnyoneWatches(renderer.object)) return;
        const bool visible = view && camera && renderer.IsVisible(*camera, *view, renderer.ShapedBounds());
        if (std::exchange(renderer.wasVisible, visible) != visible) {
            TellComponents(renderer.object,
                           std::mem_fn(visible ? &Component::OnBecameVisible : &Component::OnBecameInvisible));
        }
        if (visible) TellComponents(renderer.object, [](Component& other) { other.OnWillRender(*Camera::Main()); });
    });
}

}  // namespace zt
