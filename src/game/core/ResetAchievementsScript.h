#pragma once

#include "engine/scene/Component.h"

namespace zt {

/// The options' button that takes every achievement back, making a long show of it.
class ResetAchievementsScript : public Component {
public:
    /// Both are hidden once it is done.
    Ref<Object> screen;
    Ref<Object> loadStatus;

    static void Describe(Fields& fields);
    void Start() override;

private:
    void Reset();

    RoutineHandle delay;
};

}  // namespace zt
