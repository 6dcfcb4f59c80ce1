#pragma once

#include "engine/audio/AudioGroup.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

namespace zt {

/// Plays its clip, and any number of one-shots over it. What plays and how far it has come is kept by the unscaled
/// clock, with or without a sound device. The fields may be written at any time. A source that is disabled or inactive
/// stops, and ignores being played.
class AudioSource : public Component {
public:
    /// Assigning another clip ends the one that plays.
    ClipRef clip;
    AudioGroup group = AudioGroup::Sound;
    float volume = 1;
    /// Also the speed.
    float pitch = 1;
    bool loop = false;
    /// Silent, but still advancing.
    bool mute = false;
    /// Plays whenever it becomes enabled.
    bool playOnAwake = false;
    bool ignoreListenerPause = false;
    /// From 0, heard the same everywhere, to 1, heard from where it stands.
    float spatial = 0;
    /// A spatial sound is at its loudest up to the one distance, and falls evenly to silence at the other.
    float minDistance = 5;
    float maxDistance = 100;

    static void Describe(Fields& fields);
    void OnEnable() override;
    void OnDisable() override;

    /// From the start, or from where `Seek` put a stopped source; a paused one goes on. No clip is harmless.
    void Play();
    /// Sets `clip` and plays it from the start.
    void PlayClip(ClipRef newClip);
    /// Counts as playing while it waits those real seconds.
    void PlayDelayed(float seconds);
    /// Leaves `clip` alone. The game plays one-shots through `PlayOneShotWC`, which captions them.
    void PlayOneShot(ClipRef shot, float volumeScale = 1);
    /// Ends the one-shots too.
    void Stop();
    void Pause();
    /// Does nothing to a source that is not paused.
    void Resume();

    /// True while the clip or a one-shot plays and is not paused. The listener's pause does not show here.
    bool IsPlaying() const;
    /// The same for `clip` alone.
    bool IsPlayingClip() const;
    /// Seconds into `clip`; 0 once it has ended.
    float PlaybackTime() const;
    void Seek(float seconds);

    /// Makes it fully spatial, between these distances.
    void SetRange(float nearest, float farthest);
    /// 1 within the minimum distance of a point, 0 beyond the maximum.
    float Nearness(Vec3 point) const;

    // The mixer's side.

    void Advance(float seconds);
    const std::vector<Voice>& Voices() const { return voices; }

private:
    bool IsClipVoice(const Voice& voice) const { return !voice.oneShot && voice.clip == clip; }
    void Begin(Voice voice);

    std::vector<Voice> voices;
    float startTime = 0;
};

}  // namespace zt
