#pragma once

#include "engine/scene/Component.h"

namespace zt {

class GameControllerScript;

/// Stops the run behind an overlay while the pad's signal is lost.
class LostConnectionDisplay : public Component {
public:
    Ref<Object> overlay;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;

    /// Goes on with the keyboard and the mouse.
    void UsePC();

private:
    void SetStopped(bool stopped) const;

    Ref<GameControllerScript> gc;
    bool foundSignal = false;
    bool usingPCControls = false;
    bool playOnce = false;
};

}  // namespace zt
