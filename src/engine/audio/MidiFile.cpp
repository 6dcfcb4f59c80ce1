/*
 * Turns a MIDI file into a flat list of note starts and meta events, each stamped with its time in
 * milliseconds. The library's parsed score lives only during Load; the events copy what they need
 * from it.
 */
#include "engine/audio/MidiFile.h"

// clang-format off: smf.h needs glib.h before it
#include <glib.h>
#include <smf.h>
// clang-format on

#include "engine/base/Content.h"
#include "engine/base/Strings.h"

namespace zt {
namespace {

constexpr int kNoteOn = 0x90;
constexpr int kChannelBits = 0x0F;

}  // namespace

std::shared_ptr<MidiFile> MidiFile::Load(std::string_view name) {
    const std::string bytes = Content::Read(format("midi/{}.mid", name));
    const std::unique_ptr<smf_t, decltype(&smf_delete)> score(
        smf_load_from_memory(bytes.data(), static_cast<int>(bytes.size())), &smf_delete);
    if (!score) throw Error(format("the score \"{}\" is not a MIDI file", name));

    auto file = std::make_shared<MidiFile>();
    file->name = name;
    while (const smf_event_t* event = smf_get_next_event(score.get())) {
        // Both kinds read below need three bytes; shorter messages, such as a program change, are
        // passed over.
        if (event->midi_buffer_length < 3) continue;
        const unsigned char* message = event->midi_buffer;
        const auto milliseconds = static_cast<float>(event->time_seconds * 1000);
        if (smf_event_is_metadata(event)) {
            file->events.push_back({.metaType = message[1], .milliseconds = milliseconds});
        } else if ((message[0] & ~kChannelBits) == kNoteOn && message[2] > 0) {
            // A note-on of velocity 0 ends a note in MIDI, so it is left out. The low four bits
            // hold the channel from 0: 0x93 gives channel 4.
            file->events.push_back({.channel = (message[0] & kChannelBits) + 1, .milliseconds = milliseconds});
        }
    }
    return file;
}

}  // namespace zt
