#pragma once

#include "engine/audio/AudioSource.h"

namespace zt {

class CaptionsManager;

/// The game's way to play a one-shot: with its caption, if it has one. No clip is harmless.
void PlayOneShotWC(AudioSource& source, const ClipRef& clip, float volume = 1);

namespace CaptionExtensions {

/// The scene's caption manager; none where there is none, or it was never switched on.
Ref<CaptionsManager> CM();

}  // namespace CaptionExtensions

}  // namespace zt
