/*
 * Keeps the voices of one source and moves them along by the time that `Advance` is given, whether
 * or not a device plays them. Every way of playing ends in `Begin`, which numbers the voice and
 * adds it; the mixer reads the list through `Voices`. At most one voice belongs to the clip,
 * because `PlayDelayed` removes the earlier one, and the others are one-shots.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Registry.h"

namespace zt {
namespace {

const Registration<AudioSource> registration{"AudioSource"};

/// Beyond this many at once on one source, the oldest one-shot makes way.
constexpr int kMostOneShots = 16;

// Shared by all sources and only ever counted up, so that an id stands for one voice in the
// device's channels.
uint64_t lastVoiceId = 0;

}  // namespace

void AudioSource::Describe(Fields& fields) {
    fields.Optional("clip", &AudioSource::clip).Optional("group", &AudioSource::group);
    fields.Optional("volume", &AudioSource::volume).Optional("pitch", &AudioSource::pitch);
    fields.Optional("loop", &AudioSource::loop).Optional("mute", &AudioSource::mute);
    fields.Optional("playOnAwake", &AudioSource::playOnAwake);
    fields.Optional("ignoreListenerPause", &AudioSource::ignoreListenerPause);
    fields.Optional("spatial", &AudioSource::spatial);
    fields.Optional("minDistance", &AudioSource::minDistance).Optional("maxDistance", &AudioSource::maxDistance);
    fields.Readout("playing", &AudioSource::IsPlaying).Readout("time", &AudioSource::PlaybackTime);
    fields.Action("Play", &AudioSource::Play).Action("PlayClip", &AudioSource::PlayClip);
    fields.Action("PlayOneShot", &AudioSource::PlayOneShot).Action("Stop", &AudioSource::Stop);
    fields.Action("Pause", &AudioSource::Pause).Action("Resume", &AudioSource::Resume);
    fields.Action("Seek", &AudioSource::Seek);
}

void AudioSource::OnEnable() {
    Audio::Join(*this);
    if (playOnAwake && !IsPlayingClip()) Play();  // a component that woke earlier may have started it
}

void AudioSource::OnDisable() {
    Stop();
    Audio::Leave(*this);
}

void AudioSource::Play() {
    const auto isPausedClip = [this](const Voice& voice) { return IsClipVoice(voice) && voice.paused; };
    // Resuming wakes the paused one-shots as well, not the clip alone.
    if (std::ranges::any_of(voices, isPausedClip)) return Resume();
    PlayDelayed(0);
}

void AudioSource::PlayClip(ClipRef newClip) {
    clip = std::move(newClip);
    startTime = 0;
    PlayDelayed(0);
}

void AudioSource::PlayDelayed(float seconds) {
    std::erase_if(voices, [](const Voice& voice) { return !voice.oneShot; });
    // The place set by `Seek` is used up here: after `Seek(3)` on a stopped source the first play
    // starts at 3 seconds, the next at 0.
    Begin({.clip = clip, .position = std::exchange(startTime, 0), .delay = seconds});
}

void AudioSource::PlayOneShot(ClipRef shot, float volumeScale) {
    if (shot && std::ranges::count(voices, true, &Voice::oneShot) >= kMostOneShots) {
        // Voices are added at the back, so the first one-shot found is the oldest.
        voices.erase(std::ranges::find(voices, true, &Voice::oneShot));
    }
    Begin({.clip = std::move(shot), .volume = volumeScale, .oneShot = true});
}

void AudioSource::Begin(Voice voice) {
    if (!voice.clip || !IsEnabled() || !object.IsActive()) return;
    voice.id = ++lastVoiceId;
    voices.push_back(voice);
    // A voice with a delay is announced by `Advance` instead, when its wait is over.
    if (voice.delay <= 0) Audio::Started().Raise(voice.clip->Name());
}

void AudioSource::Stop() {
    voices.clear();
    startTime = 0;
}

void AudioSource::Pause() {
    for (Voice& voice : voices) voice.paused = true;
}

void AudioSource::Resume() {
    for (Voice& voice : voices) voice.paused = false;
}

bool AudioSource::IsPlaying() const {
    const auto isLiveShot = [](const Voice& voice) { return voice.oneShot && !voice.paused; };
    return IsPlayingClip() || std::ranges::any_of(voices, isLiveShot);
}

bool AudioSource::IsPlayingClip() const {
    return std::ranges::any_of(voices, [this](const Voice& voice) { return IsClipVoice(voice) && !voice.paused; });
}

float AudioSource::PlaybackTime() const {
    for (const Voice& voice : voices) {
        if (IsClipVoice(voice)) return static_cast<float>(voice.position);
    }
    return startTime;
}

void AudioSource::Seek(float seconds) {
    // `std::clamp` would let a NaN through into the position.
    if (!clip || std::isnan(seconds)) return;
    startTime = std::clamp(seconds, 0.0f, clip->Length());
    for (Voice& voice : voices) {
        if (!IsClipVoice(voice)) continue;
        voice.position = std::exchange(startTime, 0);
        // The new id makes the device start the voice afresh at the new position. Under the old
        // one, a jump smaller than its permitted drift would go unheard.
        voice.id = ++lastVoiceId;
    }
}

void AudioSource::SetRange(float nearest, float farthest) {
    spatial = 1;
    minDistance = nearest;
    maxDistance = farthest;
}

float AudioSource::Nearness(Vec3 point) const {
    const float distance = Distance(point, Position());
    if (distance <= minDistance) return 1;
    if (distance >= maxDistance) return 0;
    // With 5 and 100, a distance of 52.5 gives 1 - 47.5 / 95 = 0.5. Equal distances never get
    // here, so there is no division by zero.
    return 1 - (distance - minDistance) / (maxDistance - minDistance);
}

void AudioSource::Advance(float seconds) {
    // Most of a school's sources are silent at any time.
    if (voices.empty()) return;
    // This is how assigning `clip` ends the old one: its voice no longer matches the field.
    std::erase_if(voices, [this](const Voice& voice) { return !voice.oneShot && !IsClipVoice(voice); });
    ClipRef begun;
    for (Voice& voice : voices) {
        if (voice.paused) continue;
        // The wait takes its part of the step first: with a delay of 0.3 and a step of 0.5, the
        // clip moves on by the remaining 0.2 times the pitch.
        const float waited = std::clamp(voice.delay, 0.0f, seconds);
        voice.delay -= waited;
        if (waited > 0 && voice.delay <= 0) begun = voice.clip;
        voice.position += (seconds - waited) * std::max(0.0f, pitch);
        if (loop && !voice.oneShot) voice.position = std::fmod(voice.position, voice.clip->Length());
    }
    // Written as a negation so that a NaN position, which `fmod` gives for a looping clip of
    // length 0, also removes the voice.
    std::erase_if(voices, [](const Voice& voice) { return !(voice.position < voice.clip->Length()); });
    // Raised after the loops, since a handler may play or stop this source and so change `voices`.
    if (begun) Audio::Started().Raise(begun->Name());
}

}  // namespace zt
