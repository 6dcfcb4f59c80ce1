#pragma once

#include "engine/base/Event.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace zt {

/// Gives a scene's materials the simpler diffuse shading while the option "1.4Shaders" is on.
class ShadersManager : public Component {
public:
    std::vector<MaterialRef> Skipped;
    /// Materials that no renderer wears at first, such as those of open doors and broken windows.
    std::vector<MaterialRef> Mats;

    static void Describe(Fields& fields);
    void Start() override;
    void OnDisable() override;

private:
    void Apply(bool diffuse);
    void Simplify(const MaterialRef& material);

    /// Those that have been switched.
    std::vector<MaterialRef> Materials;
    Subscription watching;
};

}  // namespace zt
