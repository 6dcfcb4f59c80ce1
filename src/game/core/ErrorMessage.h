#pragma once

#include "engine/scene/Component.h"

namespace zt {

class Text;

/// An error's first words, and on request its trace. `InputManager::DisplayException` makes them.
class ErrorMessage : public Component {
public:
    Ref<Text> messageText;
    /// Its parent is the panel of details.
    Ref<Text> stackText;

    static void Describe(Fields& fields);
    void Update() override;

    void Bind(const std::string& message, const std::string& trace, float timer);
    /// The countdown rests while they are shown.
    void ShowDetails(bool show);
    void Close();

private:
    float disappearMessageTimer = kInfinity;
    bool countdownTimer = true;
};

}  // namespace zt
