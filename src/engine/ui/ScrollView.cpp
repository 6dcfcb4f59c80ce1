/*
 * Keeps an offset in canvas units and moves the content by it. Drags, ScrollBy and Reveal change
 * the offset at once and may overshoot; Arrange bounds it against the content's current size. A
 * wanted progress waits for Arrange too, since only the finished layout tells how long the content
 * is.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Slider.h"

namespace zt {

const Registration<ScrollView> registration{"ScrollView"};

void ScrollView::Describe(Fields& fields) {
    fields.Required("content", &ScrollView::content);
    fields.Optional("scrollbar", &ScrollView::scrollbar).Optional("horizontal", &ScrollView::horizontal);
    fields.Property("progress", &ScrollView::Progress, &ScrollView::SetProgress);
}

void ScrollView::Awake() {
    if (scrollbar) scrollbar->onValueChanged.AddListener(*this, [this](float progress) { SetProgress(progress); });
}

void ScrollView::OnDrag(const Pointer& pointer) {
    const Vec2 moved = glm::inverse(Area::Of(object).axes) * pointer.delta;
    // The content follows the pointer: dragging a row left, or a column up, goes towards the end.
    ScrollBy(horizontal ? -moved.x : moved.y);
}

float ScrollView::Progress() const {
    const float slack = content ? Slack() : 0;
    return slack > 0 ? Clamp01(offset / slack) : 0;
}

bool ScrollView::CanScroll(float distance) const {
    return distance > 0 ? offset < Slack() : offset > 0;
}

void ScrollView::Reveal(const Object& inside) {
    const Area view = Area::Of(*content->object.Parent());
    const Box shown = view.OnScreen();
    const Box wanted = Area::Of(inside).OnScreen();
    // The start is the top of a column and the left of a row; both are in pixels.
    const float beforeStart = horizontal ? shown.min.x - wanted.min.x : wanted.max.y - shown.max.y;
    const float pastEnd = horizontal ? wanted.max.x - shown.max.x : shown.min.y - wanted.min.y;
    // The offset is in canvas units, the distances above in pixels.
    const float pixelsPerUnit = glm::length(view.axes[1]);
    if (beforeStart > 0) {
        offset -= beforeStart / pixelsPerUnit;
    } else if (pastEnd > 0) {
        // With the start 30 pixels inside the view and the end 80 past it, this moves by 30, so
        // the start stays visible.
        offset += std::min(pastEnd, -beforeStart) / pixelsPerUnit;
    }
}

void ScrollView::Arrange() {
    const float slack = Slack();
    if (wantedProgress) offset = *wantedProgress * slack;
    wantedProgress.reset();
    offset = std::clamp(offset, 0.0f, slack);
    content->anchoredPosition[horizontal ? 0 : 1] = horizontal ? -offset : offset;
    if (!scrollbar) return;
    scrollbar->object.SetActive(slack > 0);
    // Without notifying, or the scrollbar would send its own position back as a new wish.
    scrollbar->SetValueWithoutNotify(Progress());
}

float ScrollView::Slack() const {
    const Vec2 beyond = content->Size() - Area::Of(*content->object.Parent()).box.Size();
    return std::max(horizontal ? beyond.x : beyond.y, 0.0f);
}

}  // namespace zt
