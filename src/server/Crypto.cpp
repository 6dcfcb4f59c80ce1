#include "server/Crypto.h"

#include <array>
#include <chrono>
#include <semaphore>

#include <fmt/format.h>
#include <sodium.h>

#include "server/Busy.h"

namespace zt::server {
namespace {

using Bits256 = std::array<unsigned char, 32>;

void StartLibrary() {
    static const bool started = sodium_init() >= 0;
    if (!started) throw std::runtime_error("The cryptography library failed to start.");
}

std::string Hex(const Bits256& bits) {
    return fmt::format("{:02x}", fmt::join(bits, ""));
}

/// Argon2id takes 64 MiB a run, so only a few run at once. A run takes a fraction of a second, so a caller waits
/// for a slot a little while before it is told that the server is busy.
class HashingSlot {
public:
    HashingSlot() {
        StartLibrary();
        if (!slots.try_acquire_for(kPatience)) throw Busy();
    }
    HashingSlot(const HashingSlot&) = delete;
    ~HashingSlot() { slots.release(); }

private:
    static constexpr int kSlots = 4;
    static constexpr std::chrono::milliseconds kPatience{1500};
    static inline std::counting_semaphore<kSlots> slots{kSlots};
};

}  // namespace

std::string RandomToken() {
    StartLibrary();
    Bits256 bits;
    randombytes_buf(bits.data(), bits.size());
    return Hex(bits);
}

std::string Digest(std::string_view secret) {
    StartLibrary();
    Bits256 bits;
    crypto_generichash(bits.data(), bits.size(), reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                       nullptr, 0);
    return Hex(bits);
}

std::string HashPassword(std::string_view password) {
    const HashingSlot slot;
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str_alg(hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw Busy();  // It fails only for want of memory.
    }
    return hash.data();
}

bool MatchesPassword(const std::string& hash, std::string_view password) {
    const HashingSlot slot;
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace zt::server
