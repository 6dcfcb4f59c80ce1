#pragma once

#include "engine/scene/Component.h"

namespace zt {

class AudioSource;
class Object;

/// The scene of three in the morning: a scare at full loudness, and then the game is over for the night. The
/// game-over screen sends the player here with its own, quieter face.
class threeAMJumpscare : public Component {
public:
    /// Set by the game-over screen, so that its face shows in place of the head teacher's.
    static inline bool BlankfaceJumpscare = false;

    Ref<AudioSource> audioDevice;
    bool test = false;  ///< scare even when it is not three o'clock
    bool B = false;     ///< this is the game-over screen's face
    Ref<Object> G;      ///< that face, shown in place of this one
    float Duration = 0;

    static void Describe(Fields& fields);
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Close();

    bool scared = false;
};

}  // namespace zt
