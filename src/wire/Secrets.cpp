/*
 * Keeps secrets out of readable text, by masking them in addresses or by digesting a password.
 */
#include "wire/Secrets.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace zt::wire {
namespace {

constexpr std::string_view kMask = "***";
// The leading "?" or "&" ties a match to a whole parameter name, so "&grid=" is left alone.
constexpr std::array<std::string_view, 11> kSecretPrefixes = {
    "?id=",    "&id=",    "?sessionId=", "&sessionId=", "?hash=",        "&hash=",
    "?token=", "&token=", "?sl=",        "&sl=",        "deleteSession/"};

}  // namespace

std::string MaskSecrets(std::string_view text) {
    std::string masked(text);
    for (std::string_view prefix : kSecretPrefixes) {
        // The search resumes behind each prefix, so it ends even though the prefix stays:
        // "?id=abc&hash=9" becomes "?id=***&hash=***". An empty value stays empty.
        for (auto at = masked.find(prefix); at != std::string::npos; at = masked.find(prefix, at)) {
            at += prefix.size();
            const auto end = std::min(masked.find_first_of("&# \n\"", at), masked.size());
            if (end > at) masked.replace(at, end - at, kMask);
        }
    }
    return masked;
}

std::string PasswordDigest(std::string_view password) {
    std::array<unsigned char, 16> digest{};
    if (EVP_Digest(password.data(), password.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 is not available on this system.");
    }
    // Two digits for each byte keep leading zeros: 0x0a gives "0a".
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace zt::wire
