#pragma once

#include "engine/scene/Component.h"

namespace zt {

/// Lets interface bindings push a named axis. It stays there until something else writes it.
class MobileInputController : public Component {
public:
    static void Describe(Fields& fields);

    static void SetPositiveAxis(const std::string& name);
    static void SetNegativeAxis(const std::string& name);
};

}  // namespace zt
