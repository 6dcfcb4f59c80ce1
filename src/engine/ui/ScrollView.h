#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace zt {

class Rect;
class Slider;

/// Slides `content` within its parent, which has a `Mask`, by wheel, drag or scrollbar. The content hangs from the
/// parent's top, or from its left when the view is horizontal.
class ScrollView : public Component, public PointerHandler {
public:
    static constexpr bool kShapesLayout = true;

    Ref<Rect> content;
    /// Hidden while everything fits.
    Ref<Slider> scrollbar;
    bool horizontal = false;

    static void Describe(Fields& fields);
    void Awake() override;
    void OnDrag(const Pointer& pointer) override;

    /// 0 at the start of the content and 1 at its end.
    float Progress() const;
    /// Takes effect after this frame's layout, so it may follow a change of the content.
    void SetProgress(float progress) { wantedProgress = progress; }
    /// Towards the end, in canvas units.
    void ScrollBy(float distance) { offset += distance; }
    /// Whether there is more of the content that way: towards the end when `distance` is positive.
    bool CanScroll(float distance) const;
    /// Scrolls as little as brings the object, which lies in the content, into view; its start first if it is longer.
    void Reveal(const Object& inside);
    /// For the layout pass.
    void Arrange();

private:
    /// By how much the content is longer than the view.
    float Slack() const;

    float offset = 0;
    std::optional<float> wantedProgress;
};

}  // namespace zt
