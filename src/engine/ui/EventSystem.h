#pragma once

#include "engine/scene/Component.h"

namespace zt {

/// A scene needs none. Where there are some and all are switched off, the interface takes no pointer events.
class EventSystem : public Component {
public:
    static bool AllowsEvents();
};

}  // namespace zt
