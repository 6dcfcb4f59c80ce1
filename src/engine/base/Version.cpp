/*
 * Reads and prints dotted version numbers, with -1 for a part that is not given, so "3.0" and
 * "3.0.0" each come back as written.
 */
#include "engine/base/Version.h"

#include <array>

#include "engine/base/Strings.h"

namespace zt {

std::optional<Version> Version::Parse(std::string_view text) {
    const auto pieces = Split(text, '.');
    std::array numbers{-1, -1, -1, -1};
    if (pieces.size() < 2 || pieces.size() > numbers.size()) return std::nullopt;
    for (size_t i = 0; i < pieces.size(); ++i) {
        // Text that is no number and a negative number end alike: "3.x" and "3.-1" are both
        // refused.
        numbers[i] = ParseInt(pieces[i]).value_or(-1);
        if (numbers[i] < 0) return std::nullopt;
    }
    return Version{numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::string Version::ToString() const {
    std::string text = format("{}.{}", major, minor);
    for (const int number : {build, revision}) {
        if (number >= 0) text += format(".{}", number);
    }
    return text;
}

}  // namespace zt
