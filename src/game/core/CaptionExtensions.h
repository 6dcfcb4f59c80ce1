#pragma once

#include <optional>

#include "engine/audio/AudioSource.h"

namespace zt {

class CaptionsManager;

/// The game's way to play a one-shot: with its caption, if it has one. No clip is harmless.
void PlayOneShotWC(AudioSource& source, const ClipRef& clip, float volume = 1);

/// Plays an effect on an object of its own, which goes when the sound ends, or after `lifetime` seconds, whether the
/// sound has ended or not. With a place, it is heard from there.
Ref<AudioSource> PlayPassingSound(std::string objectName, const ClipRef& clip, std::optional<Vec3> place = {},
                                  std::optional<float> lifetime = {});

namespace CaptionExtensions {

/// The scene's caption manager; none where there is none, or it was never switched on.
Ref<CaptionsManager> CM();

}  // namespace CaptionExtensions

}  // namespace zt
