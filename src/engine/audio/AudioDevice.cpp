/*
 * Keeps a set of OpenAL sources in line with the list of voices that `Mirror` is given each frame.
 * A channel is one source, found by its voice's id; a buffer holds one clip's samples and may
 * serve many channels. `Mirror` loads the buffers, drops channels no longer heard, adjusts or
 * starts the rest, and last frees long clips that lie idle. The calls act on the current context,
 * which the constructor sets and the destructor clears.
 */
#include "engine/audio/AudioDevice.h"

#include <array>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/scene/Time.h"

namespace zt {

// The order of the members matters: they are destroyed in reverse, so the context goes before the
// device it was made on.
struct AudioDevice::Connection {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, &alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, &alcDestroyContext};
};

namespace {

constexpr size_t kMostVoices = 48;
constexpr int kLoopbackRate = 44100;
/// Real seconds by which the device may stray from the engine's clock before it is put right, as after a stall.
constexpr float kLargestDrift = 0.25f;
/// The device runs a little behind: a voice that has ended may sound for this many seconds more.
constexpr float kLongestTail = 0.1f;
/// The samples of a clip longer than this are freed once it has not played for `kIdleSeconds`.
constexpr float kLongClipSeconds = 10;
constexpr float kIdleSeconds = 5;

// Takes ownership of `device`. If no context can be made, the connection closes the device on the
// way out and the result is null.
std::unique_ptr<AudioDevice> Open(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    auto connection = std::make_unique<AudioDevice::Connection>();
    connection->device.reset(device);
    connection->context.reset(alcCreateContext(device, attributes));
    return connection->context ? std::make_unique<AudioDevice>(std::move(connection)) : nullptr;
}

ALint IntegerOf(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

float OffsetOf(ALuint source) {
    float seconds = 0;
    alGetSourcef(source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

// Tells a voice that has just run out from one that was cut off. With 2.95 of 3 seconds played,
// 0.05 are left and it may finish; stopped at 1 second, it may not. A loop has no end to ring out
// to.
bool IsRingingOut(ALuint source, const Clip& clip) {
    return IntegerOf(source, AL_SOURCE_STATE) == AL_PLAYING && IntegerOf(source, AL_LOOPING) == AL_FALSE &&
           clip.Length() - OffsetOf(source) < kLongestTail;
}

// The position serves only as a direction from a listener at the origin, because the distance
// model is off and nearness is already part of the gain. A zero direction turns spatial treatment
// off.
void Shape(ALuint source, const HeardVoice& heard) {
    alSourcef(source, AL_GAIN, heard.gain);
    alSourcef(source, AL_PITCH, heard.pitch);
    alSourcei(source, AL_LOOPING, heard.loop);
    alSourcei(source, AL_SOURCE_SPATIALIZE_SOFT, heard.direction != kZero);
    // Our z points forward, OpenAL's backward.
    alSource3f(source, AL_POSITION, heard.direction.x, heard.direction.y, -heard.direction.z);
}

// Rewinding first leaves the source not playing, so the offset is held until `alSourcePlay` takes
// it up.
void PlayFrom(ALuint source, double seconds) {
    alSourceRewind(source);
    alSourcef(source, AL_SEC_OFFSET, static_cast<float>(seconds));
    alSourcePlay(source);
}

void KeepInStep(ALuint source, const HeardVoice& heard) {
    const float length = heard.voice.clip->Length();
    // A source that has stopped counts as being at the clip's end. If the voice is at 2.9 of 3
    // seconds, the drift is 0.1 and the last bit is not played twice; if it is at 1, the drift is
    // 2 and the source starts again.
    const float offset = IntegerOf(source, AL_SOURCE_STATE) == AL_PLAYING ? OffsetOf(source) : length;
    float drift = std::abs(offset - static_cast<float>(heard.voice.position));
    // In a loop the end and the start are neighbours: offset 9.9 and position 0.1 in a clip of 10
    // seconds are 0.2 apart, not 9.8.
    if (heard.loop) drift = std::min(drift, length - drift);
    // Drift is in seconds of the clip, which pass faster at a higher pitch: at pitch 2 the limit
    // is 0.5, still 0.25 real seconds.
    if (drift > kLargestDrift * std::max(1.0f, heard.pitch)) PlayFrom(source, heard.voice.position);
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    return Open(alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    // Pairs of a name and a value, closed by a single 0.
    constexpr auto kStereoFloats =
        std::to_array<ALCint>({ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                               ALC_FREQUENCY, kLoopbackRate, 0});
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), kStereoFloats.data());
}

AudioDevice::AudioDevice(std::unique_ptr<Connection> connection) : connection(std::move(connection)) {
    // The parameter hides the member and has been moved from, hence `this`. The context must be
    // current before any `al` call.
    alcMakeContextCurrent(this->connection->context.get());
    alDistanceModel(AL_NONE);
}

AudioDevice::~AudioDevice() {
    // Sources go before buffers, since OpenAL refuses to delete a buffer that a source still uses.
    // Both need the context, which is let go of before the members destroy it.
    for (const auto& [id, channel] : channels) alDeleteSources(1, &channel.source);
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer.name);
    alcMakeContextCurrent(nullptr);
}

void AudioDevice::Mirror(std::vector<HeardVoice> heard, float overallGain) {
    if (heard.size() > kMostVoices) {
        // The sort is stable, so among equal gains the voices listed first keep their places. One
        // that is left out loses its channel and, once back, starts at the position it has reached
        // by then.
        std::ranges::stable_sort(heard, std::greater(), &HeardVoice::gain);
        heard.resize(kMostVoices);
    }
    // Reading a long clip takes time, and voices that start together must not be parted by it.
    for (const HeardVoice& each : heard) BufferOf(each.voice.clip);

    // Changes are held back until `alProcessUpdatesSOFT`, so that voices begun in this pass start
    // together.
    alDeferUpdatesSOFT();
    alListenerf(AL_GAIN, overallGain);
    ReleaseChannels(heard);
    for (const HeardVoice& each : heard) {
        if (const auto channel = channels.find(each.voice.id); channel != channels.end()) {
            Shape(channel->second.source, each);
            KeepInStep(channel->second.source, each);
        } else {
            channels[each.voice.id] = Start(each);
        }
    }
    alProcessUpdatesSOFT();
    ReleaseBuffers();
}

std::vector<float> AudioDevice::Record(float seconds) {
    // A frame is one left and one right sample: half a second gives 22,050 frames and 44,100
    // floats.
    const int frames = RoundToInt(seconds * kLoopbackRate);
    std::vector<float> samples(static_cast<size_t>(frames) * 2);
    alcRenderSamplesSOFT(connection->device.get(), samples.data(), frames);
    return samples;
}

AudioDevice::Channel AudioDevice::Start(const HeardVoice& heard) {
    Channel channel{.clip = heard.voice.clip};
    alGenSources(1, &channel.source);
    alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(BufferOf(channel.clip)));
    Shape(channel.source, heard);
    PlayFrom(channel.source, heard.voice.position);
    return channel;
}

// Reads the clip on first use only. Each call also renews `lastUsed`, which is what keeps a long
// clip from being freed.
unsigned AudioDevice::BufferOf(const ClipRef& clip) {
    if (!buffers.contains(clip.Pointer())) {
        const std::string samples = clip->ReadSamples();
        const auto [channelCount, rate] = clip->SampleFormat();
        Buffer buffer{.clip = clip};
        alGenBuffers(1, &buffer.name);
        alBufferData(buffer.name, channelCount == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size()), rate);
        buffers[clip.Pointer()] = buffer;
    }
    Buffer& buffer = buffers[clip.Pointer()];
    buffer.lastUsed = Time::UnscaledNow();
    return buffer.name;
}

void AudioDevice::ReleaseChannels(const std::vector<HeardVoice>& heard) {
    std::erase_if(channels, [&](const auto& entry) {
        const Channel& channel = entry.second;
        const auto isThisVoice = [&](const HeardVoice& each) { return each.voice.id == entry.first; };
        // A voice whose id has changed, as after `AudioSource::Seek`, no longer matches its old
        // channel and gets a new one.
        if (std::ranges::any_of(heard, isThisVoice) || IsRingingOut(channel.source, *channel.clip)) return false;
        alDeleteSources(1, &channel.source);
        return true;
    });
}

void AudioDevice::ReleaseBuffers() {
    for (const auto& [id, channel] : channels) BufferOf(channel.clip);  // a tail still needs its samples
    std::erase_if(buffers, [](const auto& entry) {
        const Buffer& buffer = entry.second;
        const bool isIdle = Time::UnscaledNow() - buffer.lastUsed > kIdleSeconds;
        // Both conditions must hold: a clip of 3 seconds stays until the device is destroyed,
        // while one of 60 goes after 5 idle seconds and is read again when next heard.
        if (!isIdle || buffer.clip->Length() <= kLongClipSeconds) return false;
        alDeleteBuffers(1, &buffer.name);
        return true;
    });
}

}  // namespace zt
