#pragma once

#include <deque>

#include "engine/audio/Clip.h"
#include "engine/scene/Component.h"

namespace zt {

class AudioSource;

/// Speaks lines one after another through the source on its object. In multiplayer only the main player speaks, and
/// forwards each line to the others.
class AudioQueueScript : public Component {
public:
    Ref<AudioSource> audioDevice;

    static void Describe(Fields& fields);
    void Awake() override;
    void Update() override;

    /// A full queue drops the new line.
    void Queue(ClipRef clip);
    /// The line that is being spoken goes on.
    void ClearQueue();
    /// At once, past the queue.
    void PlaySound(const ClipRef& clip);
    /// How many lines wait.
    int AudioInQueue() const { return static_cast<int>(audioQueue.size()); }

private:
    std::deque<ClipRef> audioQueue;
};

}  // namespace zt
