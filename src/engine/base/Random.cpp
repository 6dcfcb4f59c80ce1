/*
 * Draws numbers from one shared 64-bit Mersenne Twister, which starts from a random seed until
 * `Seed` sets a known one.
 */
#include "engine/base/Random.h"

#include <random>

#include "engine/base/Math.h"

namespace zt::Random {
namespace {

std::mt19937_64& Generator() {
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

}  // namespace

void Seed(uint64_t seed) {
    Generator().seed(seed);
}

float Float(float low, float high) {
    // A float holds 2^24 - 1 exactly, so the highest draw divides to exactly 1 and gives `high`.
    constexpr uint64_t kSteps = (1 << 24) - 1;
    return std::lerp(low, high, static_cast<float>(Generator()() & kSteps) / kSteps);
}

int Int(int low, int high) {
    if (high <= low) return low;
    // Taken in 64 bits, since the distance between two ints can exceed an int.
    const auto span = static_cast<uint64_t>(int64_t{high} - low);
    return static_cast<int>(low + static_cast<int64_t>(Generator()() % span));
}

int Rounded(int low, int high) {
    return RoundToInt(Float(static_cast<float>(low), static_cast<float>(high)));
}

}  // namespace zt::Random
