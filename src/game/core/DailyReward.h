#pragma once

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

private:
    double NextDateTime = 0;  ///< seconds since 1970
};

}  // namespace zt
