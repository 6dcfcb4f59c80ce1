#pragma once

#include "engine/audio/Clip.h"
#include "engine/render/Picture.h"
#include "game/characters/NPC.h"

namespace zt {

class AudioSource;
class Sprite;

/// Vudi raz Erizerid shows himself only from afar, and cannot bear to be stared at. Angry, he runs the player down and
/// sets the player and the head teacher face to face.
class VudiScript : public NPC {
public:
    Ref<Object> sprite;  ///< the figure, which is mostly hidden
    Ref<Sprite> spriteImage;
    PictureRef angrySprite;
    ClipRef aud_Intro, aud_Loop;
    Vec3 TovinPosition{5, 1.64f, 125};  ///< after a catch

    bool gettingAngry = false;  ///< he is being watched
    float anger = 0;            ///< seconds of that, less those unwatched
    bool angry = false;
    bool disabled = false;    ///< he has caught the player
    int disabledCount = 0;    ///< catches since he last calmed down
    float forceShowTime = 0;  ///< seconds that he stays in sight

    // Of each pair, the first also tells the other players.
    void BecomeInstantAngry();
    void MP_Angry();
    void BecomeHappy();
    void BecomeHappy_NoEvent();

    static void Describe(Fields& fields);
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnFlatten() override;
    void OnPartyHaveToAttend() override { AttendParty(); }

private:
    bool IsWatched() const;
    bool HasEveryNotebook() const;
    float Patience() const;
    void UpdateAnger();
    void Rage();
    bool ShowsHimself() const;
    void TargetPlayer();
    void Catch();
    void CarryOffInSchool() const;
    void CarryOffAtCamp() const;
    void WarpTovin(Vec3 place) const;

    Ref<AudioSource> audioDevice;
    PictureRef normalSprite;
    float currentSpeed = 0;   ///< while he is calm
    float capturingTime = 0;  ///< seconds of anger without a catch
};

/// A stretch of hall. While the player is in it Vudi goes to one point, and afterwards flees to another.
class VudiTriggerScript : public Component {
public:
    Ref<VudiScript> vudi;
    Ref<Object> goTarget, fleeTarget;

    static void Describe(Fields& fields);
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    bool Heeds(const Collider& other) const;
};

}  // namespace zt
