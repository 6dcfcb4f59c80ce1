#pragma once

#include <chrono>

#include "engine/scene/Component.h"

namespace zt {

class Button;
class Image;
class Text;

/// Lets its button be pressed once a day. What that grants is bound to the button by the scene.
class DailyReward : public Component {
public:
    Ref<Text> timeLabel;
    Ref<Button> timerButton;
    /// Its fill shows the time that is left.
    Ref<Image> TheImage;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;

    void ClaimReward();
    /// The UTC time that many seconds after the start of 1970.
    static std::chrono::sys_seconds SetUnixTimeStamp(std::int64_t seconds) {
        return std::chrono::sys_seconds(std::chrono::seconds(seconds));
    }

private:
    double NextDateTime = 0;  ///< seconds since 1970
};

}  // namespace zt
