#include "engine/audio/Audio.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Roster.h"
#include "engine/scene/Time.h"

namespace zt::Audio {
namespace {

constexpr float kLoudestListener = 2;
/// A sound nearer than this comes less and less from one side, so that it does not leap across as it passes.
constexpr float kHeadRadius = 2;
/// The share of a direction that is bent forward, so that no sound is lost to one ear altogether.
constexpr float kLeastCentring = 0.25f;

struct Mixer {
    std::array<float, kAudioGroupNames.size()> groupLevels{};
    float masterLevel = 0;
    float listenerVolume = 1;
    bool listenerPaused = false;
    std::unique_ptr<AudioDevice> device;
};

Mixer mixer;
Roster<AudioSource> sources;

float ToFactor(float decibels) {
    return decibels > kSilentDecibels ? std::pow(10.0f, decibels / 20) : 0;
}

bool IsHeld(const AudioSource& source) {
    return mixer.listenerPaused && !source.ignoreListenerPause;
}

bool IsSounding(const Voice& voice, const AudioSource& source) {
    return !voice.paused && voice.delay <= 0 && (voice.oneShot || voice.clip == source.clip) && !IsHeld(source);
}

/// What all the voices of a source have in common.
HeardVoice Hear(const AudioSource& source, Ref<AudioListener> listener) {
    HeardVoice heard{.pitch = source.pitch};
    heard.gain = source.mute ? 0 : Clamp01(source.volume) * ToFactor(GroupLevel(source.group));
    if (!listener || source.spatial <= 0) return heard;

    heard.gain *= Lerp(1.0f, source.Nearness(listener->Position()), source.spatial);
    const Vec3 offset = glm::conjugate(listener->object.Rotation()) * (source.Position() - listener->Position());
    const float sidedness = Clamp01(source.spatial) * Clamp01(Length(offset) / kHeadRadius) * (1 - kLeastCentring);
    heard.direction = Lerp(kForward, Normalized(offset), sidedness);
    return heard;
}

/// Silent voices are listed too: a muted track must stay in step with the one that it is to join.
std::vector<HeardVoice> HearEverything() {
    std::vector<HeardVoice> all;
    const Ref<AudioListener> listener = AudioListener::Current();
    sources.ForEach([&](const AudioSource& source) {
        for (const Voice& voice : source.Voices()) {
            if (!IsSounding(voice, source) || source.pitch <= 0) continue;
            HeardVoice& heard = all.emplace_back(Hear(source, listener));
            heard.voice = voice;
            heard.gain *= std::max(0.0f, voice.volume);
            heard.loop = source.loop && !voice.oneShot;
        }
    });
    return all;
}

}  // namespace

float ToDecibels(float factor) {
    return factor > 0 ? 20 * std::log10(factor) : kSilentDecibels;
}

float GroupLevel(AudioGroup group) {
    return mixer.groupLevels.at(static_cast<size_t>(group));
}

void SetGroupLevel(AudioGroup group, float decibels) {
    mixer.groupLevels.at(static_cast<size_t>(group)) = decibels;
}

float MasterLevel() {
    return mixer.masterLevel;
}

void SetMasterLevel(float decibels) {
    mixer.masterLevel = decibels;
}

float ListenerVolume() {
    return mixer.listenerVolume;
}

void SetListenerVolume(float volume) {
    mixer.listenerVolume = std::clamp(volume, 0.0f, kLoudestListener);
}

bool IsListenerPaused() {
    return mixer.listenerPaused;
}

void SetListenerPaused(bool paused) {
    mixer.listenerPaused = paused;
}

Refs<AudioSource> Sources() {
    Refs<AudioSource> all;
    sources.ForEach([&](AudioSource& source) { all.emplace_back(source); });
    return all;
}

Event<const std::string&>& Started() {
    static Event<const std::string&> started;
    return started;
}

std::vector<std::string> PlayingClips() {
    std::vector<std::string> names;
    for (const HeardVoice& heard : HearEverything()) names.push_back(heard.voice.clip->Name());
    return names;
}

void Begin(Output output) {
    End();
    if (output == Output::None) return;
    mixer.device = output == Output::Speakers ? AudioDevice::OpenSpeakers() : AudioDevice::OpenLoopback();
    if (!mixer.device) Log::Info("No sound device could be opened: the game will be silent.");
}

void End() {
    mixer = {};
}

void Update() {
    // The device comes first, so that it hears a new voice from its very start, however short it is.
    if (mixer.device) {
        Log::Guarded(
            [] { mixer.device->Mirror(HearEverything(), mixer.listenerVolume * ToFactor(mixer.masterLevel)); });
    }
    sources.ForEach([](AudioSource& source) {
        if (!IsHeld(source)) source.Advance(Time::UnscaledDelta());
    });
}

std::vector<float> Record(float seconds) {
    return mixer.device ? mixer.device->Record(seconds) : std::vector<float>();
}

void Join(AudioSource& source) {
    sources.Add(source);
}

void Leave(const AudioSource& source) {
    sources.Remove(source);
}

}  // namespace zt::Audio
