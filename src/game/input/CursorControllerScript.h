#pragma once

#include "engine/scene/Component.h"

namespace zt {

/// Holds the cursor while the player walks, and frees it for menus.
class CursorControllerScript : public Component {
public:
    /// Keeps the cursor visible in this scene.
    bool unlockCursorOfGame = false;

    static void Describe(Fields& fields);
    void Awake() override;

    /// Does nothing while touch is in use.
    static void LockCursor();
    static void UnlockCursor();

private:
    static inline bool unlockCursor = false;
};

}  // namespace zt
