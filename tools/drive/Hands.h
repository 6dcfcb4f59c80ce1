#pragma once

#include "Clockwork.h"
#include "engine/input/Gamepads.h"
#include "engine/input/Key.h"
#include "engine/scene/Object.h"

namespace zt {
class VirtualPad;
}

namespace zt::drive {

/// Acts as a player does, through key and pointer events alone. What cannot be done throws `Error`.
class Hands {
public:
    explicit Hands(Clockwork& clock);
    ~Hands();

    void Press(Key key, float seconds = 0);
    /// On a pad that is plugged in at the first use, and stays.
    void Press(PadButton button, float seconds = 0);
    /// The left stick, with y up, from -1 to 1; it springs back after the time.
    void Tilt(Vec2 stick, float seconds = 0);
    void Type(std::string_view text);
    /// In pixels of mouse motion, to the right and up.
    void Look(Vec2 motion);
    void Click(const Object& widget);
    /// Turns until the object is in the middle of the view, and past what stands before it, coming at it from a side
    /// where that is not enough; one that walks off is followed.
    void Aim(Ref<Object> target);
    /// Steers along the navigation mesh and opens doors, until no further than `slack` from the goal, on its storey.
    /// Being carried off, or a change of scene, ends the walk too.
    void Walk(const std::function<Vec3()>& goal, float slack);
    /// Random keys, clicks and looks. When the game ends itself, it is started again for the time that is left.
    void Fumble(float seconds, uint32_t seed);

private:
    /// Turns to the object and past what stands before it, stepping up to it within reach.
    void Sight(const Ref<Object>& target);
    /// Steps a frame while turning toward `yaw`, and returns the degrees that were still to turn.
    float TurnToward(float yaw);
    /// Turns until the object is in the middle of the view, or throws.
    void Face(const Object& target);
    /// The reticle is on the object.
    static bool IsSighted(const Object& target);
    /// Turns across the object until nothing before it takes the reticle, and tells whether that could be done.
    bool LookPast(const Object& target);
    void ClickAt(Vec2 point);

    VirtualPad& Pad();

    Clockwork& clock;
    std::unique_ptr<VirtualPad> pad;
    /// Learned from how the view answers, since it depends on settings and on being upside down.
    float degreesPerPixel = 0.1f;
};

}  // namespace zt::drive
