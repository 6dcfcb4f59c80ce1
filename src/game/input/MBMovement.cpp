/*
 * Lets a control be dragged and pinched in the layout editor. Pointer events mark the press, and
 * Update counts the hold, selects the control and then hands the fingers to Follow on each frame.
 * Letting go stores the result through MBPlacement and clears the state for the next press.
 */
#include "game/input/MBMovement.h"

#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "game/input/MBPlacement.h"

namespace zt {
namespace {

const Registration<MBMovement> registration{"MBMovement"};

constexpr float kSecondsToSelect = 1;
constexpr float kShortestPinch = 1;  ///< pixels

/// The mouse's left button stands in for a finger, so that the layout can be edited at a desk too.
std::vector<Touch> FingersDown() {
    std::vector<Touch> fingers = Input::Touches();
    // A lifted finger is still listed with the phase Ended; counted, it would pass for a second
    // finger and pull the midpoint towards it.
    std::erase_if(fingers, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    if (fingers.empty() && Input::IsHeld(Key::Mouse0)) fingers.push_back({.position = Input::MousePosition()});
    return fingers;
}

}  // namespace

void MBMovement::Describe(Fields& fields) {
    fields.Optional("Scalable", &MBMovement::scalable)
        .Optional("Moveable", &MBMovement::moveable)
        .State("IsSelected", &MBMovement::isSelected);
}

void MBMovement::Awake() {
    background = object.GetInChildren<Image>();
    Tint(kWhite);
}

void MBMovement::Update() {
    if (!isClicked) return;
    const std::vector<Touch> fingers = FingersDown();
    if (selectDelay < kSecondsToSelect) {
        // Only a lone finger adds to the hold, and real time is used so that selection also works
        // while the game's clock stands still.
        if (fingers.size() == 1) selectDelay += Time::UnscaledDelta();
        return;
    }
    if (!std::exchange(isSelected, true)) {
        Tint(kBlue);
        // With one finger the distance is 0, which is below kShortestPinch, so nothing scales
        // until a second finger lands and starts the pinch anew.
        StartPinch(fingers.size() < 2 ? 0 : glm::distance(fingers[0].position, fingers[1].position));
    }
    if (fingers.size() == 1 || fingers.size() == 2) Follow(fingers);
}

void MBMovement::OnPointerDown(const Pointer& /*pointer*/) {
    isClicked = true;
}

void MBMovement::OnPointerUp(const Pointer& /*pointer*/) {
    Tint(kWhite);
    // Must come before the flags are cleared. A press shorter than the hold never selects, so it
    // stores nothing.
    if (isSelected) MBPlacement::Store(*Get<Rect>());
    isSelected = isClicked = false;
    selectDelay = 0;
}

void MBMovement::Tint(Color color) const {
    if (background) background->color = color.WithAlpha(background->color.a);
}

void MBMovement::StartPinch(float distance) {
    initialDistance = distance;
    initialScale = object.LocalScale();
}

void MBMovement::Follow(const std::vector<Touch>& fingers) {
    const Touch& first = fingers.front();
    const Touch& last = fingers.back();
    // With one finger, first and last are the same touch and the midpoint is the finger itself.
    if (moveable) Get<Rect>()->SetScreenPosition((first.position + last.position) / 2.0f);
    if (!scalable || fingers.size() != 2) return;
    const float distance = glm::distance(first.position, last.position);
    // A new finger changes the distance at a stroke; measuring afresh from here keeps the control
    // from jumping in size.
    if (first.phase == TouchPhase::Began || last.phase == TouchPhase::Began) return StartPinch(distance);
    // Scales from the start of the pinch, not from the last frame, so errors do not add up: from
    // 200 to 300 pixels, a scale of 1 becomes 1.5. The lower bound also prevents a division by
    // zero.
    if (initialDistance >= kShortestPinch) object.SetLocalScale(initialScale * distance / initialDistance);
}

}  // namespace zt
