/*
 * Plays the source's clip through PlayOneShotWC when a collider named exactly "Player" enters the
 * trigger, and ignores colliders with another name.
 */
#include "game/core/SoundOnEnter.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Registry.h"
#include "game/core/CaptionExtensions.h"

namespace zt {
namespace {

const Registration<SoundOnEnter> registration{"SoundOnEnter"};

}  // namespace

void SoundOnEnter::Describe(Fields& fields) {
    fields.Required("audioSource", &SoundOnEnter::audioSource);
}

void SoundOnEnter::OnTriggerEnter(Collider& other) {
    if (other.Name() == "Player") PlayOneShotWC(*audioSource, audioSource->clip);
}

}  // namespace zt
