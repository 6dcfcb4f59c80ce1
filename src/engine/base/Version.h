#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace zt {

/// Two to four numbers. A missing one is -1, so 3.0 comes before 3.0.0.
struct Version {
    int major = 0;
    int minor = 0;
    int build = -1;
    int revision = -1;

    static std::optional<Version> Parse(std::string_view text);
    std::string ToString() const;
    auto operator<=>(const Version&) const = default;
};

inline constexpr Version kGameVersion{3, 0, 0};

}  // namespace zt
