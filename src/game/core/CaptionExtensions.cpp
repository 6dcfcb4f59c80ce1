/*
 * Plays one-shot sounds and, where a captions manager is found, shows their captions.
 * PlayPassingSound builds a short-lived speaker and goes through PlayOneShotWC, which gets the
 * manager from CM.
 */
#include "game/core/CaptionExtensions.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "game/core/AudioSourceSpeed.h"
#include "game/core/CaptionsManager.h"

namespace zt {

void PlayOneShotWC(AudioSource& source, const ClipRef& clip, float volume) {
    if (!clip) return;
    if (const Ref<CaptionsManager> captions = CaptionExtensions::CM()) {
        Log::Guarded([&] { captions->CaptionOneShot(source, *clip); });
    }
    source.PlayOneShot(clip, volume);
}

Ref<AudioSource> PlayPassingSound(std::string objectName, const ClipRef& clip, std::optional<Vec3> place,
                                  std::optional<float> lifetime) {
    if (!clip) return nullptr;
    Object& speaker = CreateObject(std::move(objectName));
    AudioSource& source = speaker.Add<AudioSource>();
    speaker.Add<AudioSourceSpeed>();
    // Done before the sound, as a circling caption takes the source's position when it is made.
    if (place) {
        speaker.SetPosition(*place);
        source.SetRange(5, 100);
    }
    PlayOneShotWC(source, clip);
    Destroy(speaker, lifetime.value_or(clip->Length()));
    return source;
}

Ref<CaptionsManager> CaptionExtensions::CM() {
    static Ref<CaptionsManager> manager;
    // Searched for again while the reference is empty; once found, later calls are spared the
    // search.
    if (!manager) manager = Find<CaptionsManager>();
    return manager;
}

}  // namespace zt
