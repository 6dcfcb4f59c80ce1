#pragma once

#include "engine/scene/AssetRef.h"

namespace zt {

/// A recording, by its flat name. Loading one reads only the header of its file.
class Clip {
public:
    /// Of 16-bit samples.
    struct Format {
        int channels = 1;
        int rate = 0;
    };

    static bool Exists(std::string_view name);
    /// Throws `Error` for an unknown name or a faulty file.
    static std::shared_ptr<Clip> Load(std::string_view name);

    const std::string& Name() const { return name; }
    /// In seconds.
    float Length() const { return length; }

    const Format& SampleFormat() const { return sampleFormat; }
    /// Reads the file anew each time.
    std::string ReadSamples() const;

private:
    explicit Clip(std::string_view name);

    std::string name;
    Format sampleFormat;
    size_t dataOffset = 0;
    size_t dataSize = 0;
    float length = 0;
};

using ClipRef = AssetRef<Clip>;

}  // namespace zt
