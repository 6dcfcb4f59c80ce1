/*
 * Builds a 16-bit mono WAV file in memory from nested chunks and mounts it as content.
 */
#include "support/Tone.h"

#include "engine/base/Content.h"
#include "engine/base/Math.h"
#include "engine/base/Strings.h"

namespace zt {
namespace {

constexpr int kRate = 8000;

// Lowest byte first, as WAV stores numbers: Bytes(8000, 4) gives 40 1F 00 00 in hex.
std::string Bytes(int value, int count) {
    std::string bytes;
    for (int index = 0; index < count; ++index) bytes += static_cast<char>(value >> (8 * index));
    return bytes;
}

// The size counts the body alone, without the eight bytes of name and size.
std::string Chunk(const std::string& name, const std::string& body) {
    return name + Bytes(static_cast<int>(body.size()), 4) + body;
}

}  // namespace

void MountTone(std::string_view name, float seconds) {
    std::string samples;
    for (int index = 0; index < RoundToInt(seconds * kRate); ++index) {
        // At 0.35 radians a sample, 8000 samples a second sound at about 446 Hz.
        samples += Bytes(RoundToInt(6000 * std::sin(static_cast<float>(index) * 0.35f)), 2);
    }
    const std::string mono16 =
        Bytes(1, 2) + Bytes(1, 2) + Bytes(kRate, 4) + Bytes(kRate * 2, 4) + Bytes(2, 2) + Bytes(16, 2);
    Content::Mount(
        {{format("clips/{}.wav", name), Chunk("RIFF", "WAVE" + Chunk("fmt ", mono16) + Chunk("data", samples))}});
}

}  // namespace zt
