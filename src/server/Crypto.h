#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zt::server {

/// 256 random bits as hexadecimal text.
std::string RandomToken();

/// A fast one-way digest as hexadecimal text, for secrets that are too random to guess.
std::string Digest(std::string_view secret);

/// Argon2id, for secrets that a person chose. Both throw `Busy` while too many others are being hashed.
std::string HashPassword(std::string_view password);
bool MatchesPassword(const std::string& hash, std::string_view password);

}  // namespace zt::server
