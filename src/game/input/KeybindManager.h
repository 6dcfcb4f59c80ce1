#pragma once

#include "engine/scene/Component.h"

namespace zt {

class Button;
class KeyBindsConfigurtion;

/// Connects the rows of the key-binding screen, and keeps their texts in step with the pad's coming and going.
/// A row bears its input's name, and has the buttons "Main" and "Alternative" and the text "Pad".
class KeybindManager : public Component {
public:
    Ref<KeyBindsConfigurtion> configuration;
    Refs<Object> rows;

    static void Describe(Fields& fields);
    void Update() override;
    void LateUpdate() override;

private:
    Ref<Button> Connect(const Object& row, bool alt);

    bool ready = false;
    bool lastControllerDetected = false;
};

}  // namespace zt
