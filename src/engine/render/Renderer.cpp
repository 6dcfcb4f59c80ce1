#include "engine/render/Renderer.h"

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
    if (!camera || !IsActiveAndEnabled() || !camera->cullingMask.Has(object.GetLayer())) return false;
    const DrawBounds bounds = WorldBounds();
    return !bounds.IsEmpty() && Frustum(camera->WorldToClip()).Touches(bounds);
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
    watched.ForEach([](Renderer& renderer) {
        const bool visible = renderer.IsVisible();
        if (std::exchange(renderer.wasVisible, visible) != visible) {
            TellComponents(renderer.object,
                           std::mem_fn(visible ? &Component::OnBecameVisible : &Component::OnBecameInvisible));
        }
        if (visible) TellComponents(renderer.object, [](Component& other) { other.OnWillRender(*Camera::Main()); });
    });
}

}  // namespace zt
