/*
 * Defines the layers and a mask that holds a set of them, one bit for each.
 */
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace zt {

/// What an object is to rays and contacts. Characters see only `Default` and `Ground`; aiming skips `IgnoreRaycast`.
enum class Layer { Default, Ground, IgnoreRaycast, Character, Water, Interface, Map, Prop, Effect, Reaper, KeepClear };

// In the order of the enumerators, so that a layer's number is the index of its name.
inline constexpr auto kLayerNames =
    std::to_array<std::string_view>({"Default", "Ground", "IgnoreRaycast", "Character", "Water", "Interface", "Map",
                                     "Prop", "Effect", "Reaper", "KeepClear"});
constexpr const auto& EnumNames(Layer) {
    return kLayerNames;
}

struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask Of(std::initializer_list<Layer> layers) {
        LayerMask mask;
        // `Ground` is 1 and gives the bit 2, so `Default` and `Ground` together make 3.
        for (const Layer layer : layers) mask.bits |= 1u << static_cast<int>(layer);
        return mask;
    }
    constexpr bool Has(Layer layer) const { return (bits & Of({layer}).bits) != 0; }
    constexpr LayerMask Without(Layer layer) const { return {bits & ~Of({layer}).bits}; }
    bool operator==(const LayerMask&) const = default;
};

// Sets all 32 bits, also those without a layer, so it does not equal a mask made by listing every
// layer.
inline constexpr LayerMask kAllLayers{~0u};

}  // namespace zt
