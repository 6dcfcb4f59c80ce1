#include "engine/render/Renderer.h"

#include <optional>

#include "engine/render/Camera.h"
#include "engine/render/RenderGrid.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Roster.h"

namespace zt {
namespace {

Roster<Renderer> watched;

template <class Function>
void TellComponents(const Object& object, Function&& tell) {
    for (const Ref<Component>& component : object.GetAll<Component>()) {
        if (component) Log::Guarded([&] { tell(*component); });
    }
}

}  // namespace

void Renderer::Describe(Fields& fields) {
    fields.Readout("visible", &Renderer::IsVisible);
}

bool Renderer::IsVisible() const {
    const Ref<Camera> camera = Camera::Main();
    return camera && IsVisible(*camera, Frustum(camera->WorldToClip()));
}

bool Renderer::IsVisible(const Camera& camera, const Frustum& view) const {
    if (!IsActiveAndEnabled() || !camera.cullingMask.Has(object.GetLayer())) return false;
    const DrawBounds bounds = WorldBounds();
    return !bounds.IsEmpty() && view.Touches(bounds);
}

void Renderer::WatchVisibility() {
    if (IsActiveAndEnabled()) watched.Add(*this);
}

void Renderer::OnEnable() {
    Reshaped();
    const auto watches = [](const auto& component) { return component->Type().watchesVisibility; };
    if (std::ranges::any_of(object.OwnedComponents(), watches)) WatchVisibility();
}

void Renderer::OnDisable() {
    RenderGrid::Instance().Remove(*this);
    watched.Remove(*this);
    if (std::exchange(wasVisible, false)) TellComponents(object, std::mem_fn(&Component::OnBecameInvisible));
}

void Renderer::Reshaped() {
    if (IsActiveAndEnabled()) RenderGrid::Instance().Touch(*this);
}

void Renderer::ReportVisibility() {
    // The view is the same for all, and costs more to work out than most of them cost to test.
    const Ref<Camera> camera = Camera::Main();
    const std::optional<Frustum> view = camera ? std::optional(Frustum(camera->WorldToClip())) : std::nullopt;
    watched.ForEach([&](Renderer& renderer) {
        const bool visible = view && camera && renderer.IsVisible(*camera, *view);
        if (std::exchange(renderer.wasVisible, visible) != visible) {
            TellComponents(renderer.object,
                           std::mem_fn(visible ? &Component::OnBecameVisible : &Component::OnBecameInvisible));
        }
        if (visible) TellComponents(renderer.object, [](Component& other) { other.OnWillRender(*Camera::Main()); });
    });
}

}  // namespace zt
