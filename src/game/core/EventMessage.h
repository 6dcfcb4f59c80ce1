#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace zt {

class Button;
class Image;
class Slider;
class Text;

/// A notice with a countdown, a busy bar or a progress bar. `InputManager::DisplayEvent` makes them.
class EventMessage : public Component {
public:
    using Action = std::function<void(EventMessage&)>;

    Ref<Image> panel;
    Ref<Text> messageText;
    Ref<Slider> slider;
    Ref<Text> TimerText;
    Ref<Button> button;

    static void Describe(Fields& fields);
    void Update() override;

    void Bind(const std::string& message, float timer, Action buttonAction, const std::string& buttonText);
    /// The panel keeps its own alpha.
    void Tint(Color background);

    void SetText(const std::string& text);
    /// 0 to 1, for a box with no countdown.
    void SetProgress(float value);
    void Disappear();
    bool IsDestroying() const { return destroying; }

    /// "45s", "1:05" or "1:02:09".
    static std::string WriteTime(float seconds);

private:
    void CountDown();
    void ShowBusy();

    float disappearMessageTimer = kInfinity;
    float InfiniteTimer = 0;  ///< where the busy bar's sweep stands
    bool INF_Forward = true;
    float Progress = kInfinity;  ///< infinite while unknown
    float DurationTimer = 0;
    float destroyTimer = 2;
    bool destroying = false;
};

}  // namespace zt
