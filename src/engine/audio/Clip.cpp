/*
 * Loads WAV recordings by name and shares them. Load hands out the same Clip for a name as long as
 * somebody holds it, and otherwise builds a new one, whose constructor walks the chunks at the
 * start of the file to learn the sample format and where the samples lie. The samples themselves
 * stay in the file until ReadSamples fetches them with that offset and size.
 */
#include "engine/audio/Clip.h"

#include "engine/base/Content.h"
#include "engine/base/Strings.h"

namespace zt {
namespace {

constexpr size_t kLongestHeader = 512;
constexpr size_t kFirstChunk = 12;
constexpr size_t kChunkHeader = 8;
constexpr size_t kFormatChunkSize = 16;
constexpr uint32_t kPcm = 1;
constexpr uint32_t kBytesPerSample = 2;

std::string FileOf(std::string_view name) {
    return format("clips/{}.wav", name);
}

uint32_t LittleEndian(std::string_view bytes, size_t at, size_t size) {
    uint32_t value = 0;
    while (size-- > 0) value = value << 8 | static_cast<unsigned char>(bytes.at(at + size));
    return value;
}

/// A rate of 0 for anything but 16-bit samples in mono or stereo.
Clip::Format ReadFormat(std::string_view chunk) {
    if (chunk.size() < kFormatChunkSize) return {};
    const uint32_t encoding = LittleEndian(chunk, 0, 2);
    const uint32_t channels = LittleEndian(chunk, 2, 2);
    const uint32_t rate = LittleEndian(chunk, 4, 4);
    const uint32_t bits = LittleEndian(chunk, 14, 2);
    if (encoding != kPcm || bits != 8 * kBytesPerSample || (channels != 1 && channels != 2)) return {};
    return {static_cast<int>(channels), static_cast<int>(rate)};
}

}  // namespace

bool Clip::Exists(std::string_view name) {
    return Content::Exists(FileOf(name));
}

std::shared_ptr<Clip> Clip::Load(std::string_view name) {
    // Weak pointers, so that this map keeps no clip alive; an expired entry is overwritten by the
    // next load of its name.
    static std::map<std::string, std::weak_ptr<Clip>, std::less<>> inUse;
    if (const auto known = inUse.find(name); known != inUse.end() && !known->second.expired()) {
        return known->second.lock();
    }
    if (!Exists(name)) throw Error(format("there is no clip \"{}\"", name));
    auto clip = std::make_shared<Clip>(Clip(name));
    inUse[clip->name] = clip;
    return clip;
}

Clip::Clip(std::string_view name) : name(name) {
    const std::string header = Content::ReadStart(FileOf(name), kLongestHeader);
    // Ends at the data chunk, or when the bytes read hold no further whole chunk header.
    for (size_t at = kFirstChunk; at + kChunkHeader <= header.size() && dataOffset == 0;) {
        const std::string_view chunk = std::string_view(header).substr(at);
        const size_t size = LittleEndian(chunk, 4, 4);
        if (chunk.starts_with("fmt ")) sampleFormat = ReadFormat(chunk.substr(kChunkHeader, size));
        if (chunk.starts_with("data")) {
            dataOffset = at + kChunkHeader;
            dataSize = size;
        }
        // Chunks are padded to an even length: one of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += kChunkHeader + size + size % 2;
    }
    if (!header.starts_with("RIFF") || sampleFormat.rate <= 0 || dataSize == 0) {
        throw Error(format("the clip \"{}\" is not a WAV file of 16-bit samples", name));
    }
    // For example, 44100 Hz in stereo makes 176400 bytes a second, so 352800 bytes last 2 seconds.
    const double bytesPerSecond = static_cast<double>(sampleFormat.rate) * sampleFormat.channels * kBytesPerSample;
    length = static_cast<float>(static_cast<double>(dataSize) / bytesPerSecond);
}

std::string Clip::ReadSamples() const {
    std::string bytes = Content::ReadStart(FileOf(name), dataOffset + dataSize);
    bytes.erase(0, dataOffset);
    return bytes;
}

}  // namespace zt
