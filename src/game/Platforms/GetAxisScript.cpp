/*
 * Finds a named axis through a `PlatformAxisInput`, by default the one on the same object, and
 * remembers it by name.
 */
#include "game/Platforms/GetAxisScript.h"

#include "engine/scene/Registry.h"
#include "game/Platforms/ConsoleLogger.h"
#include "game/Platforms/PlatformAxisInput.h"
#include "game/Platforms/PlatformAxises.h"

namespace zt {

const Registration<GetAxisScript> registration{"GetAxisScript"};

void GetAxisScript::Awake() {
    if (!input) input = Get<PlatformAxisInput>();
}

Ref<PlatformAxises> GetAxisScript::FindAxis(std::string_view name) {
    // An entry whose axis has gone is looked up again. Misses are not stored, so an axis that
    // appears later is still found.
    if (const auto known = cache.find(name); known != cache.end() && known->second) return known->second;
    const Refs<PlatformAxises> found = input ? input->FindAxisName(name) : Refs<PlatformAxises>();
    if (found.empty()) return nullptr;
    if (found.size() > 1) {
        // Throws, so an ambiguous name never enters the cache and fails again at the next call.
        ConsoleLogger::RunInputException(
            "You are trying to use this axis that has more than one array. Unfortunately, platforms doesn't have the "
            "ability to do that. Please remove one array of the axis.");
    }
    return cache[std::string(name)] = found.front();
}

}  // namespace zt
