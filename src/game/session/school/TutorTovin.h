#pragma once

#include <span>

#include "engine/scene/Component.h"

namespace zt {

class Animator;
class GameControllerScript;

/// The head teacher as he is before the first wrong answer: he greets the player, and mouths the prize lines.
class TutorTovin : public Component {
public:
    /// Seconds into a line between which he speaks.
    struct Phrase {
        float from, to;
    };

    Ref<GameControllerScript> gc;
    Ref<Animator> animator;
    bool SaidHi = false;

    void SayHi();
    void Prize();
    void Prize_Notebook2();

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;

private:
    void Wave();
    void Mouth(std::span<const Phrase> phrases);

    std::span<const Phrase> line;
    float time = 0;
};

}  // namespace zt
