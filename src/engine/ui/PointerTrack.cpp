/*
 * Turns a pointer's positions and presses into handler events. A move finds the chain of objects
 * under the pointer anew, and presses, clicks and scrolling start from that stored chain, so a
 * press at a new place needs a move there first. The pressed object is kept apart from the chain,
 * so drags and the release still reach it once the pointer has left it.
 */
#include "engine/ui/PointerTrack.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Widgets.h"

namespace zt {
namespace {

constexpr float kUnitsPerNotch = 60;
/// A press that travels less is still a click.
constexpr float kDragUnits = 12;

Ref<ScrollView> ScrollViewAround(Ref<Object> object) {
    while (object && !object->Get<ScrollView>()) object = ParentInCanvas(*object);
    return object ? object->Get<ScrollView>() : nullptr;
}

bool KeepsDrags(const Object& object) {
    return std::ranges::any_of(object.OwnedComponents(), [](const auto& component) {
        const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
        return handler && handler->KeepsDrags();
    });
}

}  // namespace

void PointerTrack::MoveTo(Vec2 position) {
    pointer.delta = position - std::exchange(pointer.position, position);
    Hover(ObjectAt(position));
    if (pressed && pointer.delta != Vec2(0)) Drag();
}

void PointerTrack::Press() {
    pressed = hovered.empty() ? nullptr : HandlerOf(hovered.front());
    pressedAt = pointer.position;
    // A press anywhere but on the focused field, even on nothing, ends its focus before the press
    // is told.
    if (const Ref<TextField> field = TextField::Focused(); field && pressed != &field->object) field->Unfocus();
    Tell(pressed, &PointerHandler::OnPointerDown);
}

void PointerTrack::Release() {
    const Ref<Object> released = std::exchange(pressed, {});
    const bool isClick = !hovered.empty() && HandlerOf(hovered.front()) == released;
    Tell(released, &PointerHandler::OnPointerUp);
    if (isClick) Tell(released, &PointerHandler::OnPointerClick);
}

void PointerTrack::Scroll(float notches) const {
    if (notches == 0 || hovered.empty()) return;
    if (const Ref<ScrollView> view = ScrollViewAround(hovered.front())) view->ScrollBy(-notches * kUnitsPerNotch);
}

void PointerTrack::Leave() {
    // The chain must be emptied first, or the release could still count as a click.
    Hover(nullptr);
    Release();
}

void PointerTrack::Hover(Ref<Object> hit) {
    Refs<Object> chain;
    for (; hit; hit = ParentInCanvas(*hit)) chain.push_back(hit);
    // Objects in both the old and the new chain are told nothing, so moving from a button's label
    // to its edge does not exit the button.
    const Refs<Object> before = std::exchange(hovered, chain);
    for (const Ref<Object>& object : before) {
        if (std::ranges::count(chain, object) == 0) Tell(object, &PointerHandler::OnPointerExit);
    }
    for (const Ref<Object>& object : chain) {
        if (std::ranges::count(before, object) == 0) Tell(object, &PointerHandler::OnPointerEnter);
    }
}

void PointerTrack::Drag() {
    const float travelled = glm::distance(pointer.position, pressedAt);
    // Both sides are in pixels: at 2 pixels per canvas unit, the pointer must be more than 24
    // pixels from where it was pressed, in a straight line.
    if (travelled > kDragUnits * glm::length(Area::Of(*pressed).axes[1]) && !KeepsDrags(*pressed)) {
        // The object that loses the press gets its release but no click, and the drag below
        // already goes to the view.
        if (const Ref<ScrollView> view = ScrollViewAround(pressed))
            Tell(std::exchange(pressed, view->object), &PointerHandler::OnPointerUp);
    }
    Tell(pressed, &PointerHandler::OnDrag);
}

void PointerTrack::Tell(Ref<Object> target, void (PointerHandler::*event)(const Pointer&)) const {
    if (!target) return;
    for (const Ref<Component>& component : target->GetAll<Component>()) {
        auto* handler = dynamic_cast<PointerHandler*>(component.Pointer());
        // Asked right before each call, since an earlier handler may have switched this component
        // off.
        if (handler && component->IsActiveAndEnabled()) Log::Guarded([&] { (handler->*event)(pointer); });
    }
}

}  // namespace zt
