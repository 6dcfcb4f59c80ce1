#pragma once

#include <map>

#include "engine/scene/Component.h"

namespace zt {

class PlatformAxises;
class PlatformAxisInput;

/// Looks names up in the table on its object, and remembers what it found for as long as that table lives.
class GetAxisScript : public Component {
public:
    static inline Ref<PlatformAxisInput> input;

    void Awake() override;

    /// None for an unknown name, or with no table. A name that the table holds twice is a library error.
    static Ref<PlatformAxises> FindAxis(std::string_view name);

private:
    static inline std::map<std::string, Ref<PlatformAxises>, std::less<>> cache;
};

}  // namespace zt
