/*
 * Offers two actions that take an input's name and write 1 or -1 to its axis in MobileInput; both
 * are static, as the component holds no state.
 */
#include "game/Platforms/MobileInputController.h"

#include "engine/scene/Registry.h"
#include "game/Platforms/MobileInput.h"

namespace zt {

const Registration<MobileInputController> registration{"MobileInputController"};

void MobileInputController::Describe(Fields& fields) {
    fields.Action("SetPositiveAxis", &SetPositiveAxis).Action("SetNegativeAxis", &SetNegativeAxis);
}

void MobileInputController::SetPositiveAxis(const std::string& name) {
    MobileInput::SetAxis(name, 1);
}

void MobileInputController::SetNegativeAxis(const std::string& name) {
    MobileInput::SetAxis(name, -1);
}

}  // namespace zt
