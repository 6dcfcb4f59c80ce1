#pragma once

#include "engine/scene/Component.h"

namespace zt {

/// The HUD's picture of what the head teacher is up to. The setting "TovinIndicator" hides either pair of signs.
class TovinInidcatorScript : public Component {
public:
    void TriggerHear() const;
    void TriggerConfused() const;
    void TriggerLost() const;
    void TriggerFound() const;

private:
    void Show(const std::string& trigger, int hidingBit) const;
};

}  // namespace zt
