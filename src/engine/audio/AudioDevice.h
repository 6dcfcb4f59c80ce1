#pragma once

#include <map>
#include <vector>

#include "engine/audio/Voice.h"
#include "engine/base/Math.h"

namespace zt {

/// A voice as the listener hears it in this frame.
struct HeardVoice {
    Voice voice;
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    /// From the listener, in its own space; zero for a sound that comes from no side.
    Vec3 direction{};
};

/// Makes OpenAL play what it is told is heard. It decides nothing, and nothing is read back from it.
class AudioDevice {
public:
    /// Both give null when the device does not open.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    static std::unique_ptr<AudioDevice> OpenLoopback();

    struct Connection;

    explicit AudioDevice(std::unique_ptr<Connection> connection);
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// Whatever is not listed falls silent. When there are too many, the loudest are played.
    void Mirror(std::vector<HeardVoice> heard, float overallGain);
    /// For a loopback device only.
    std::vector<float> Record(float seconds);

private:
    struct Channel {
        unsigned source = 0;
        ClipRef clip;
    };
    struct Buffer {
        unsigned name = 0;
        ClipRef clip;
        double lastUsed = 0;
    };

    Channel Start(const HeardVoice& heard);
    unsigned BufferOf(const ClipRef& clip);
    void ReleaseChannels(const std::vector<HeardVoice>& heard);
    void ReleaseBuffers();

    std::unique_ptr<Connection> connection;
    std::map<uint64_t, Channel> channels;  ///< by voice id
    std::map<const Clip*, Buffer> buffers;
};

}  // namespace zt
