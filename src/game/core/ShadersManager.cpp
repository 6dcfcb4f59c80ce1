/*
 * Switches materials from Standard to Diffuse shading and back as the option changes. Start
 * subscribes and then applies the current value, since the event tells only of later sets. Apply
 * sends materials through Simplify, which records those it switches in Materials, and turning off
 * restores just the recorded ones.
 */
#include "game/core/ShadersManager.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "game/core/Settings.h"

namespace zt {
namespace {

const Registration<ShadersManager> registration{"ShadersManager"};

}  // namespace

void ShadersManager::Describe(Fields& fields) {
    fields.Optional("Skipped", &ShadersManager::Skipped).Optional("Mats", &ShadersManager::Mats);
}

void ShadersManager::Start() {
    watching = Settings::Watch<bool>("1.4Shaders", [this](bool diffuse) { Apply(diffuse); });
    Apply(Settings::GetBool("1.4Shaders", false));
}

void ShadersManager::OnDisable() {
    watching = {};
    Apply(false);  // materials are shared, and outlive the scene
}

void ShadersManager::Apply(bool diffuse) {
    if (!diffuse) {
        // The exchange empties the record as it is read, so turning off twice does nothing the
        // second time.
        for (const MaterialRef& material : std::exchange(Materials, {})) material->shader = Shader::Standard;
        return;
    }
    for (const Ref<MeshRenderer>& renderer : FindAll<MeshRenderer>(Inactive::Include))
        Simplify(renderer->GetMaterial());
    for (const MaterialRef& material : Mats) Simplify(material);
}

void ShadersManager::Simplify(const MaterialRef& material) {
    // A material shared by several renderers is no longer Standard when met again, so it is
    // recorded once.
    if (!material || material->shader != Shader::Standard || std::ranges::count(Skipped, material) > 0) return;
    material->shader = Shader::Diffuse;
    Materials.push_back(material);
}

}  // namespace zt
