#pragma once

#include "engine/scene/Component.h"

namespace zt {

/// The layout editor's screen: which set of controls is shown, and the way back to the defaults.
class SimpleManager : public Component {
public:
    Ref<Object> mainControls;
    Ref<Object> tovinControls;
    Ref<Object> firstControls;
    Ref<Object> mpControls;

    static void Describe(Fields& fields);

    /// 0 is single player, 1 multiplayer, 2 the head teacher.
    void OnDropdown(int choice) const;
    static void Reset();
};

}  // namespace zt
