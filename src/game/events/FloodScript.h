#pragma once

#include "engine/audio/Clip.h"
#include "engine/scene/Component.h"

namespace zt {

class AudioSource;
class MeshRenderer;
class RandomEvent;

/// The water on the first floor. It rises while its event runs, then sinks and switches itself off.
class FloodScript : public Component {
public:
    Ref<RandomEvent> events;
    Ref<AudioSource> audioDevice;
    ClipRef Normal, Underwater;
    Ref<MeshRenderer> current, under;  ///< the surface, from above and from below

    void StartEvent() { object.SetActive(true); }
    /// The water is there, and the point is under it.
    bool Covers(Vec3 point) const;

    static void Describe(Fields& fields);
    void OnEnable() override;
    void Update() override;

private:
    void Drain();

    bool wasUnderwater = false;
};

}  // namespace zt
