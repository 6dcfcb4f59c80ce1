#pragma once

#include "engine/scene/Component.h"

namespace zt {

/// Centres the cursor at start-up, gives it the game's picture, and then removes itself.
class CursorCheck : public Component {
public:
    /// A picture's name.
    std::string cursor;
    Vec2 hotspot{};

    static void Describe(Fields& fields);
    void Awake() override;

private:
    Routine Install();
};

}  // namespace zt
