#pragma once

#include "engine/scene/Component.h"

namespace zt {

/// The ears. Of several that are enabled, the one made last hears; with none, every sound is heard as if not spatial.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    static Ref<AudioListener> Current();
};

}  // namespace zt
