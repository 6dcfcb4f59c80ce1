/*
 * Plays a score's events against the unscaled clock. Update moves the position on and raises each
 * batch that has come due, while nextEvent marks the first event not yet told; Play and Seek set
 * both anew.
 */
#include "engine/audio/MidiPlayer.h"

#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"

namespace zt {
namespace {

const Registration<MidiPlayer> registration{"MidiPlayer"};

}  // namespace

void MidiPlayer::Describe(Fields& fields) {
    fields.Required("file", &MidiPlayer::file).Optional("speed", &MidiPlayer::speed);
    fields.Readout("playing", &MidiPlayer::IsPlaying).Readout("milliseconds", &MidiPlayer::Milliseconds);
    fields.Action("Play", &MidiPlayer::Play).Action("Stop", &MidiPlayer::Stop).Action("Seek", &MidiPlayer::Seek);
}

void MidiPlayer::Update() {
    if (!playing) return;
    // In milliseconds: 0.02 seconds at speed 2 add 40.
    position += Time::UnscaledDelta() * speed * 1000;
    const MidiRef held = file;  // a listener may stop, seek or change the file
    const std::span events(held->Events());
    while (playing && nextEvent < events.size() && events[nextEvent].milliseconds <= position) {
        const float moment = events[nextEvent].milliseconds;
        const auto batch = std::ranges::equal_range(events, moment, {}, &MidiEvent::milliseconds);
        // Moved on before the listeners run, so that a Seek or Play from one of them is not
        // overwritten.
        nextEvent = batch.end() - events.begin();
        onEvents.Raise(batch);
    }
    if (nextEvent >= events.size()) Stop();
}

void MidiPlayer::Play() {
    Seek(0);
    playing = true;
}

void MidiPlayer::Stop() {
    playing = false;
}

void MidiPlayer::Seek(float milliseconds) {
    const std::vector<MidiEvent>& events = file->Events();
    position = milliseconds;
    // The first event at or after the position, so one exactly there is still told.
    nextEvent = std::ranges::lower_bound(events, milliseconds, {}, &MidiEvent::milliseconds) - events.begin();
}

}  // namespace zt
