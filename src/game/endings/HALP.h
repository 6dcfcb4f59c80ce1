#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace zt {

class AudioSource;
class MeshRenderer;
class TheWeirdestEndingEver;

/// The end of the wedding: one picture spreads over every wall of the scene, first slowly, then a wall a frame, until
/// the tune is over and the ending moves on.
class HALP : public Component {
public:
    Refs<MeshRenderer> renderers;  ///< taken when it wakes, in the order they turn
    float time = 1;                ///< until the next wall turns
    float Duration = 0;            ///< since it woke, or far below 0 once every wall has turned
    float TimeTo = 1;              ///< between two walls
    MaterialRef DSCI_0000;
    Ref<AudioSource> Music;
    int Index = 0;
    Ref<TheWeirdestEndingEver> Ending;

    static void Describe(Fields& fields);
    void Awake() override;
    void Update() override;

private:
    void SpeedUp();
    void TurnNext();
};

}  // namespace zt
