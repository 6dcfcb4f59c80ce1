#pragma once

#include "engine/scene/Component.h"

namespace zt {

/// A volume where students break a rule just by standing.
class FacultyTriggerScript : public Component {
public:
    void OnTriggerStay(Collider& other) override;
};

}  // namespace zt
