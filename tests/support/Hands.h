/*
 * Plays the part of keyboard, mouse and touch by sending input events and then running a frame, so
 * that the game has reacted by the time a call returns.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "support/Stage.h"

namespace zt {

/// A stage with a player's hands. Each act takes one frame.
class Hands : public Stage {
protected:
    using Stage::Stage;

    static Vec2 CenterOf(std::string_view name) { return Ui::ScreenCenter(The(name)).value(); }

    void Act(Input::AnyEvent event) {
        Input::Send(std::move(event));
        Step();
    }
    void Hold(Key key, bool down = true) { Act(Input::KeyEvent{key, down}); }
    void Tap(Key key) {
        // Down and up are both sent before the one frame that Hold runs.
        Input::Send(Input::KeyEvent{key, true});
        Hold(key, false);
    }
    void PointAt(Vec2 point) { Act(Input::MousePositionEvent{point}); }
    void ClickAt(Vec2 point) {
        // The pointer moves first, so the press lands on the new point.
        Input::Send(Input::MousePositionEvent{point});
        Tap(Key::Mouse0);
    }
    void Click(std::string_view name) { ClickAt(CenterOf(name)); }
    void Finger(int id, Vec2 point, bool down = true) { Act(Input::FingerEvent{id, point, down}); }
};

}  // namespace zt
