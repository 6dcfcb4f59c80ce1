#pragma once

#include "engine/audio/Clip.h"
#include "engine/scene/Component.h"

namespace zt {

class AudioSource;
class GameControllerScript;
class Renderer;

/// The bully never walks: he turns up in a hallway, blocks it, and leaves when he has been given something.
class BullyScript : public Component {
public:
    /// Where he waits, below the school. Other players know by this height that he has gone.
    static constexpr float kRestingHeight = -15;

    Ref<GameControllerScript> gc;
    Ref<Renderer> bullyRenderer;  ///< its origin is at his feet
    Ref<Object> Wall;
    std::vector<ClipRef> aud_Taunts, aud_Thanks;
    ClipRef aud_Denied, aud_Bored;

    bool active = false;  ///< he stands in a hallway
    bool spoken = false;  ///< since he turned up
    bool inDetention = false;
    float activeTime = 0;  ///< seconds that he has stood there

    // Seconds left.
    float waitTime = 0;
    float guilt = 0;  ///< while the principal could catch him at it
    float TemporaryWallDisable = 0;
    float FlattenDuration = 0;

    bool IsFlatten() const;
    void SetFlatDuration(float Duration);
    /// Sends him away. In detention, his next wait starts only with `EndDetention`.
    void Reset();
    void EndDetention();

    static void Describe(Fields& fields);
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

private:
    void UpdateStay();
    void Activate();
    void MoveTo(Vec3 position);
    void TakeToll();
    void ShowFlat(bool flat) const;
    void PlayOneShot(const ClipRef& clip);

    Ref<AudioSource> audioDevice;
};

}  // namespace zt
