#pragma once

#include "engine/scene/Component.h"
#include "game/session/player/AimTarget.h"

namespace zt {

class FT_ButtonManager;
class WorldText;

/// One digit of the party's coded wall: each press counts it on, from 9 back to 0.
class FT_Button : public Component {
public:
    static constexpr float kReach = 7;

    Ref<WorldText> Text;
    Ref<FT_ButtonManager> Manager;
    int Num = 0;

    static void Describe(Fields& fields);
    void Awake() override;
    void Update() override;

private:
    AimTarget aim{*this};
};

}  // namespace zt
