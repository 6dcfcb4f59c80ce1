#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

/// Downloadable content: a zip archive of scenes, maps, navigation meshes and pictures, named as in the content folder.
/// `tools/pack.py` makes them.
namespace zt::Package {

/// Of a package, and of all that it holds once unpacked.
inline constexpr size_t kLargestSize = size_t{128} << 20;

using Files = std::map<std::string, std::string>;

/// For `Content::Mount`. Throws `Error` for a damaged or oversized package, or a name that does not belong in one.
Files Unpack(std::string_view bytes);
uint32_t Crc(std::string_view bytes);

}  // namespace zt::Package
