/*
 * Adds a music source to its object and keeps it busy: when Update finds it silent, PlayNext moves
 * on to the next track. Tracks are drawn one step ahead, so nextMusic already tells what follows
 * while currentMusic plays.
 */
#include "game/core/BonusSoundtrack.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/scene/Registry.h"
#include "game/core/AudioSourceSpeed.h"

namespace zt {
namespace {

const Registration<BonusSoundtrack> registration{"BonusSoundtrack"};

}  // namespace

void BonusSoundtrack::Describe(Fields& fields) {
    fields.Required("music", &BonusSoundtrack::music).Optional("playOnAwake", &BonusSoundtrack::playOnAwake);
    fields.State("previousMusic", &BonusSoundtrack::previousMusic)
        .State("currentMusic", &BonusSoundtrack::currentMusic);
    fields.State("nextMusic", &BonusSoundtrack::nextMusic).Action("StartMusic", &BonusSoundtrack::StartMusic);
}

void BonusSoundtrack::Awake() {
    audioDevice = object.Add<AudioSource>();
    audioDevice->group = AudioGroup::Music;
    // Comes after the source, which AudioSourceSpeed looks up on the object when it is enabled.
    object.Add<AudioSourceSpeed>();
    if (playOnAwake) StartMusic();
}

void BonusSoundtrack::Update() {
    if (!audioDevice->IsPlaying()) PlayNext();
}

void BonusSoundtrack::StartMusic() {
    nextMusic = Random::PickRounded(music);
    PlayNext();
}

void BonusSoundtrack::PlayNext() {
    // With A playing and B next, A becomes previous, B current, and a new draw from the whole list
    // next.
    previousMusic = std::exchange(currentMusic, nextMusic);
    nextMusic = Random::PickRounded(music);
    audioDevice->PlayClip(currentMusic);
}

}  // namespace zt
