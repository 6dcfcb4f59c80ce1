/*
 * Remembers the clip the scene gave the source, then puts that or the replacement in place, at
 * Awake and again whenever the option changes.
 */
#include "game/core/CopyrightMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Registry.h"
#include "game/core/Settings.h"

namespace zt {

const Registration<CopyrightMusic> registration{"CopyrightMusic"};

void CopyrightMusic::Describe(Fields& fields) {
    fields.Required("uncopyrightMusic", &CopyrightMusic::uncopyrightMusic);
    fields.Optional("playOnAwake", &CopyrightMusic::playOnAwake);
}

void CopyrightMusic::Awake() {
    // Taken before the first Choose, which overwrites the source's clip; without this copy there
    // would be no original to return to.
    origin = Get<AudioSource>()->clip;
    if (!Settings::GetBool("CopyrightMusic", true)) Choose(false, playOnAwake);
    watching = Settings::Watch<bool>("CopyrightMusic",
                                     [this](bool original) { Choose(original, Get<AudioSource>()->IsPlaying()); });
}

void CopyrightMusic::Choose(bool original, bool play) {
    AudioSource& source = *Get<AudioSource>();
    source.clip = original ? origin : uncopyrightMusic;
    if (play) source.Play();
}

}  // namespace zt
