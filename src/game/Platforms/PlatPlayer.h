#pragma once

#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/input/Key.h"
#include "game/Platforms/Sources.h"

namespace zt {

class PlatformAxises;

/// The player's input by name, from whatever it is bound to and from the on-screen controls. The one instance comes
/// from `PlatTools::GetPlatformPlayer`, and the names from the prefab "input/Platforms". An unknown name logs an error
/// and reads as at rest.
class PlatPlayer {
public:
    static inline std::string token;

    void VerifyToken(std::string_view presented);

    /// Not clamped: a key and an on-screen stick add up.
    float GetAxis(std::string_view name) const;
    /// No source is smoothed, so this is `GetAxis`.
    float GetAxisRaw(std::string_view name) const { return GetAxis(name); }
    /// The degrees that an axis turns the view by in this frame, at any frame rate: the mouse gives a distance, keys
    /// and sticks a speed in real time.
    float GetTurn(std::string_view name) const;
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;
    /// Any key, mouse or pad button, or a fully pulled trigger.
    bool GetAnyButton() const;
    bool GetAnyButtonDown() const;

    // Binds take effect at once and are stored. A pad's triggers, d-pad and sticks have only the main slot.

    void SetKeyBind(std::string_view name, bool alt, Key key) const;
    void SetMouseBind(std::string_view name, bool alt, MouseButton button) const;
    void SetTriggerBind(std::string_view name, ControllerTriggers trigger) const;
    void SetDPadBind(std::string_view name, ControllerDPad direction) const;
    void SetStickBind(std::string_view name, ControllerSticks stick) const;
    void ResetKeyBind(std::string_view name) const;
    /// As a prompt shows it; the pad's binding while one is connected.
    std::string GetKeyName(std::string_view name, bool isAlt = false) const;

    // The desktop's cursor. Global positions count from the desktop's top left, local ones from the window's bottom
    // left.

    Vec2 GetGlobalCursorPosition(bool windowsView) const;
    Vec2 LocalToGlobal(Vec2 local) const;
    void SetGlobalCursorPosition(Vec2 global) const;
    void SetLocalCursorPosition(Vec2 local) const;
    void MouseLeftClick() const;
    void MouseMiddleClick() const;
    void MouseRightClick() const;

private:
    /// Null, with an error logged, for an unknown name.
    PlatformAxises* FindForBinding(std::string_view name) const;

    bool verified = false;
};

}  // namespace zt
