#pragma once

#include "engine/scene/Component.h"

namespace zt {

/// The ways out of the game: to the network, to the browser and to the desktop. As a component it serves buttons.
class ApplicationConfigure : public Component {
public:
    /// Every online step asks this first.
    static bool IsOffline();
    /// Only an http or https address is opened.
    static void openUrlTo(const std::string& url);
    static void closeApplication();

    static void Describe(Fields& fields);
};

}  // namespace zt
