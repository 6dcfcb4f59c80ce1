#pragma once

#include "engine/scene/Component.h"

namespace zt {

class GameControllerScript;
class Text;

/// The HUD's clock, with the statistics below it.
class SystemTimeScript : public Component {
public:
    Ref<Text> timeText;
    Ref<GameControllerScript> gc;

    static void Describe(Fields& fields);
    void Update() override;
};

}  // namespace zt
