#include "game/core/CaptionExtensions.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "game/core/CaptionsManager.h"

namespace zt {

void PlayOneShotWC(AudioSource& source, const ClipRef& clip, float volume) {
    if (!clip) return;
    if (const Ref<CaptionsManager> captions = CaptionExtensions::CM()) {
        Log::Guarded([&] { captions->CaptionOneShot(source, *clip); });
    }
    source.PlayOneShot(clip, volume);
}

Ref<CaptionsManager> CaptionExtensions::CM() {
    static Ref<CaptionsManager> manager;
    if (!manager) manager = Find<CaptionsManager>();
    return manager;
}

}  // namespace zt
