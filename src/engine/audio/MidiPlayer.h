#pragma once

#include <span>

#include "engine/audio/MidiFile.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace zt {

/// A clock that tells of a score's events as their time comes. It counts real time, makes no sound, and stops after the
/// last event.
class MidiPlayer : public Component {
public:
    MidiRef file;
    float speed = 1;
    /// Raised with each batch of events that share a moment.
    Event<std::span<const MidiEvent>> onEvents;

    static void Describe(Fields& fields);
    void Update() override;

    /// From the start, also when it is playing.
    void Play();
    void Stop();
    bool IsPlaying() const { return playing; }

    float Milliseconds() const { return static_cast<float>(position); }
    /// The events that are jumped over are not told.
    void Seek(float milliseconds);

private:
    bool playing = false;
    double position = 0;
    size_t nextEvent = 0;
};

}  // namespace zt
