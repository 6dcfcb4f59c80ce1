/*
 * Lets pointer events through when no event system exists, or when at least one is active and
 * enabled.
 */
#include "engine/ui/EventSystem.h"

#include "engine/scene/Registry.h"

namespace zt {

const Registration<EventSystem> registration{"EventSystem"};

bool EventSystem::AllowsEvents() {
    const auto& all = Registry::Of(typeid(EventSystem)).instances;
    return all.empty() ||
           std::ranges::any_of(all, [](const auto& entry) { return entry.second->IsActiveAndEnabled(); });
}

}  // namespace zt
