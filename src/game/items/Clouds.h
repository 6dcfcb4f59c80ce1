#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace zt {

class Particles;

/// A cloud of chalk dust. For about a minute nobody can see through it.
class Clouds : public Component {
public:
    float Duration = 0;  ///< seconds until it begins to settle
    Ref<Particles> dust;
    Ref<Collider> tcollider;

    static void Describe(Fields& fields);
    void Start() override;

private:
    Routine Live();

    Subscription watching;
};

}  // namespace zt
