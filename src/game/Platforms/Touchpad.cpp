/*
 * Sums the drags of one frame as shares of the screen height and reports the scaled total as an
 * axis pair.
 */
#include "game/Platforms/Touchpad.h"

#include "engine/render/Display.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"

namespace zt {
namespace {

const Registration<Touchpad> registration{"Touchpad"};

constexpr float kUnitsPerScreenHeight = 36;

}  // namespace

void Touchpad::Describe(Fields& fields) {
    fields.Optional("sensitivity", &Touchpad::sensitivity);
}

void Touchpad::OnDrag(const Pointer& pointer) {
    // The first drag of a new frame clears the older sum; later ones in the same frame add to it.
    if (std::exchange(draggedFrame, Time::FrameCount()) != Time::FrameCount()) dragged = {};
    // A drag of 54 on a display 1080 high adds 0.05, which Value turns into 1.8 at sensitivity 1.
    dragged += pointer.delta / Display::Size().y;
}

Vec2 Touchpad::Value() const {
    return draggedFrame == Time::FrameCount() ? dragged * kUnitsPerScreenHeight * sensitivity : Vec2(0);
}

}  // namespace zt
