#pragma once

#include <string>
#include <string_view>

namespace zt::wire {

/// The text with the session ids, hashes and tokens of any backend address in it replaced by "***".
std::string MaskSecrets(std::string_view text);

/// The form in which a password reaches the backend: its MD5 digest as 32 lower-case hexadecimal digits. It is as
/// secret as the password.
std::string PasswordDigest(std::string_view password);

}  // namespace zt::wire
