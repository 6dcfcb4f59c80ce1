/*
 * Looks up a key by comparing lower-case names in table order; an unknown name gives no value.
 */
#include "engine/input/Key.h"

#include "engine/base/Strings.h"

namespace zt {

// Catches a table of the wrong length.
static_assert(kKeyNames.back() == NameOf(Key::Mouse5));

std::optional<Key> ParseKey(std::string_view name) {
    const std::string wanted = ToLower(name);
    for (size_t index = 0; index < kKeyNames.size(); ++index) {
        if (ToLower(kKeyNames[index]) == wanted) return static_cast<Key>(index);
    }
    return std::nullopt;
}

}  // namespace zt
