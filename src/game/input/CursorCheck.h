#pragma once

#include "engine/scene/Component.h"

namespace zt {

/// Centres the cursor at start-up, gives it the game's picture, and then removes itself.
class CursorCheck : public Component {
public:
    /// A picture's name, which points with its top left corner.
    std::string cursor;

    static void Describe(Fields& fields);
    void Awake() override;

private:
    Routine Install();
};

}  // namespace zt
