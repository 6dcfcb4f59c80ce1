#pragma once

#include "engine/scene/Component.h"

namespace zt {

/// A component that one manager ticks, with all others of its kind, from a single call a frame: a school holds
/// thousands of them, too many for an engine call each. It is on the list while it is enabled.
class MonoCache : public Component {
public:
    static constexpr size_t kCapacity = 100001;

    /// Reserved in full at once, so that joining never moves the list.
    static std::vector<MonoCache*>& allUpdate();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Tick() { onTick(); }

protected:
    virtual void onTick() {}

private:
    void Leave();

    /// Its place in the list, for leaving it at once.
    size_t place = 0;
    bool listed = false;
};

}  // namespace zt
