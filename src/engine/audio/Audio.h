#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioGroup.h"
#include "engine/base/Event.h"
#include "engine/scene/Ref.h"

namespace zt {

class AudioSource;

/// The mixer. Its levels and its pause outlive scene loads.
namespace Audio {

inline constexpr float kSilentDecibels = -80;

/// Of a plain factor; silence for 0 or less.
float ToDecibels(float factor);

/// In decibels: 0 leaves the sound as it is.
float GroupLevel(AudioGroup group);
void SetGroupLevel(AudioGroup group, float decibels);
/// The level above all four groups.
float MasterLevel();
void SetMasterLevel(float decibels);

/// A plain factor from 0 to 2, over everything.
float ListenerVolume();
void SetListenerVolume(float volume);
/// Holds every source where it is, but those that ignore the pause.
bool IsListenerPaused();
void SetListenerPaused(bool paused);

/// Every source that is active and enabled, in the order of creation.
Refs<AudioSource> Sources();

/// Raised with a clip's name whenever it starts.
Event<const std::string&>& Started();
/// The names of the clips that play now, muted ones too.
std::vector<std::string> PlayingClips();

// The engine's side.

enum class Output {
    None,
    /// Without a sound card the game goes on in silence.
    Speakers,
    /// The mix goes nowhere until `Record` asks for it.
    Loopback,
};

void Begin(Output output);
void End();
/// Advances every source by the frame's unscaled time, and brings the device into line.
void Update();
/// The next seconds of a loopback mix: left and right samples in turn.
std::vector<float> Record(float seconds);

void Join(AudioSource& source);
void Leave(const AudioSource& source);

}  // namespace Audio

}  // namespace zt
