/*
 * Prepares each input in the table at start, then finds inputs by name for others. The isReady
 * flag is set only after the whole table has been gone through.
 */
#include "game/Platforms/PlatformAxisInput.h"

#include "engine/scene/Registry.h"
#include "game/Platforms/ConsoleLogger.h"
#include "game/Platforms/KeyBinds.h"
#include "game/Platforms/PlatformAxises.h"

namespace zt {

const Registration<PlatformAxisInput> registration{"PlatformAxisInput"};

void PlatformAxisInput::Describe(Fields& fields) {
    fields.Required("axises", &PlatformAxisInput::axises);
    fields.Optional("logLoadedAxises", &PlatformAxisInput::logLoadedAxises);
    fields.State("isReady", &PlatformAxisInput::isReady);
}

void PlatformAxisInput::Start() {
    for (const Ref<PlatformAxises>& axis : axises) {
        // This must come before ApplySaved, or the player's own binds would be kept as the
        // defaults and a reset would bring those back.
        axis->KeepDefaults();
        KeyBinds::ApplySaved(*axis);
        if (logLoadedAxises) ConsoleLogger::Log("Loaded axis: " + axis->AxisName());
    }
    isReady = true;
}

Refs<PlatformAxises> PlatformAxisInput::FindAxisName(std::string_view name) const {
    Refs<PlatformAxises> found = axises;
    // Filters a copy, so the table stays whole. An unknown name gives an empty result.
    std::erase_if(found, [name](const Ref<PlatformAxises>& axis) { return axis->AxisName() != name; });
    return found;
}

}  // namespace zt
