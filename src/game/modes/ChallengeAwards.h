#pragma once

#include "game/endings/Ending.h"

namespace zt {

class Text;

/// The ending of the stealthy, grappling and speedy runs. It pays their coins, and lasts as long as its speech.
class ChallengeAwards : public Ending {
public:
    Ref<AudioSource> source;
    Ref<Text> awardText;  ///< holds "+32" in place of the amount

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;
};

}  // namespace zt
