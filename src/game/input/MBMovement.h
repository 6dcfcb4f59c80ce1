#pragma once

#include "engine/base/Color.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace zt {

class Image;

/// A control in the layout editor. Held for a second it follows the finger, and a pinch scales it.
class MBMovement : public Component, public PointerHandler {
public:
    bool scalable = true;
    bool moveable = true;

    static void Describe(Fields& fields);
    void Awake() override;
    void Update() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

private:
    void Tint(Color color) const;
    void StartPinch(float distance);
    void Follow(const std::vector<Touch>& fingers);

    Ref<Image> background;
    bool isClicked = false;
    bool isSelected = false;
    float selectDelay = 0;      ///< real seconds held
    float initialDistance = 0;  ///< between the fingers as the pinch began
    Vec3 initialScale{};
};

}  // namespace zt
