#pragma once

#include "engine/ui/Control.h"

namespace zt {

class Rect;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
constexpr auto EnumNames(SliderDirection) {
    return std::to_array<std::string_view>({"right", "left", "up", "down"});
}

/// Also serves as a gauge. It moves the anchors of `fill` and `handle` across their parents.
class Slider : public ValueControl<float> {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<Rect> fill;
    Ref<Rect> handle;

    static void Describe(Fields& fields);
    void LateUpdate() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    bool KeepsDrags() const override { return true; }

    /// 0 at the least value and 1 at the greatest.
    float NormalizedValue() const;
    bool IsHorizontal() const { return Axis() == 0; }
    /// By a twentieth of the range a step, or at least 1 when it holds whole numbers; positive steps go to the right
    /// or to the top, as it is seen.
    void Nudge(int steps);

private:
    float Limit(float wanted) const override;
    int Axis() const { return direction < SliderDirection::BottomToTop ? 0 : 1; }
    bool IsReversed() const {
        return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    }
};

}  // namespace zt
