#pragma once

#include <vector>

#include "engine/scene/AssetRef.h"

namespace zt {

/// The start of a note, or a meta event.
struct MidiEvent {
    static constexpr int kNote = -1;
    static constexpr int kText = 1;

    int metaType = kNote;
    /// Counted from 1, as scores do; 0 for a meta event.
    int channel = 0;
    /// From the start of the file, at its own speed.
    float milliseconds = 0;
};

/// The events of a score, by its flat name.
class MidiFile {
public:
    /// Throws `Error` for an unknown name or a faulty file.
    static std::shared_ptr<MidiFile> Load(std::string_view name);

    const std::string& Name() const { return name; }
    /// In the order of time.
    const std::vector<MidiEvent>& Events() const { return events; }

private:
    std::string name;
    std::vector<MidiEvent> events;
};

using MidiRef = AssetRef<MidiFile>;

}  // namespace zt
