#pragma once

#include "engine/audio/Clip.h"
#include "engine/scene/Component.h"

namespace zt {

class Animator;
class AudioSource;
class GameControllerScript;
class Rect;

/// The set that slides into a corner of the HUD for the head teacher's announcements, and leaves when he has finished.
class TovinTV : public Component {
public:
    Ref<Animator> Anim;
    Ref<Rect> Base;
    Ref<AudioSource> Audio;
    ClipRef Static;
    /// What shares its corner of the HUD, and steps aside while the set is in view.
    Ref<Rect> Aside;
    bool IsBroadcasting = false;  ///< it is down, or on its way
    bool IsPlaying = false;       ///< the announcement has begun

    void DescendTV();
    void DescendWithAlert(bool Instant);
    /// After `DelayStatic` seconds of static.
    void PlayAudioBeforeAscend(ClipRef clip, float Volume, float DelayStatic);
    /// Sends the set up again.
    void Dismiss();

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    /// The values of the animator's "anim".
    enum class Channel { Static, Alert, Talking, Idle };

    void Tune(Channel channel) const;
    void Descend(Channel channel);
    Routine Announce(ClipRef clip, float volume, float delay);
    Routine AscendAndStatic();
    Routine Slide(float height);

    void MakeRoom(float shift);

    RoutineHandle movement;
    bool madeRoom = false;
};

/// Makes the set beside it the session's, if the setting "TVHud" asks for its style.
class TovinTVChange : public Component {
public:
    Ref<GameControllerScript> gc;
    int style = 0;

    static void Describe(Fields& fields);
    void OnEnable() override;
};

}  // namespace zt
