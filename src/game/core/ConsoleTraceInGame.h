#pragma once

#include "engine/scene/Component.h"

namespace zt {

/// The log window, which F8 opens: every entry of the run, and a command line.
class ConsoleTraceInGame : public Component {
public:
    static inline Ref<ConsoleTraceInGame> instance;
    /// Whether it is open. Write it to open or close it.
    static inline bool shown = false;
    /// Whether a button on the screen offers to open it.
    static inline bool EnableMobileLogs = false;

    /// Puts the window back to nearly the whole screen.
    void RefreshWindowSize();
};

}  // namespace zt
