/*
 * Keeps a roster of the enabled listeners, which they join and leave as they are switched on and
 * off; `Current` gives the last in it, or an empty reference.
 */
#include "engine/audio/AudioListener.h"

#include "engine/scene/Registry.h"
#include "engine/scene/Roster.h"

namespace zt {
namespace {

const Registration<AudioListener> registration{"AudioListener"};

Roster<AudioListener> listeners;

}  // namespace

void AudioListener::OnEnable() {
    listeners.Add(*this);
}

void AudioListener::OnDisable() {
    listeners.Remove(*this);
}

Ref<AudioListener> AudioListener::Current() {
    Ref<AudioListener> last;
    listeners.ForEach([&](AudioListener& listener) { last = listener; });
    return last;
}

}  // namespace zt
