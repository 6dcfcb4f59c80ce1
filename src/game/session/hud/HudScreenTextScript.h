#pragma once

#include "engine/scene/Component.h"

namespace zt {

class Text;

/// The HUD's notice box.
class HudScreenTextScript : public Component {
public:
    Ref<Text> hudText;
    Ref<Object> hudScreen;

    /// For that many scaled seconds; replaces the notice that is shown.
    void ShowHudText(float time, const std::string& text);
    /// Until it is hidden or replaced.
    void ShowHudText(const std::string& text);
    void HideHudText();

    static void Describe(Fields& fields);

private:
    RoutineHandle hideTimer;
};

/// Shows a notice on the scene's HUD, if it has one.
void ShowNotice(float seconds, const std::string& text);

}  // namespace zt
