#pragma once

#include "support/Hands.h"

namespace zt {

/// A stage that has been through "Loading": the long-lived services are up, and an empty scene is active.
class Game : public Hands {
protected:
    explicit Game(std::string server = "");
    ~Game() override;

    /// Ends the application, and goes through "Loading" again with the same data folder.
    void Relaunch();
    /// Whether a visible text contains this one.
    static bool Shows(std::string_view text);

private:
    void StartServices();
};

}  // namespace zt
