#pragma once

#include <string>
#include <string_view>

namespace zt {

std::string Base64Encode(std::string_view bytes);
/// Skips white space. Throws `Error` for any other character that does not belong.
std::string Base64Decode(std::string_view text);

}  // namespace zt
