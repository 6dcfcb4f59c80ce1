/*
 * Sets the motor's pitch anew from Magnitude on each Update, so a cue need only write the number;
 * 0 gives a pitch of 1, the clip's own.
 */
#include "game/endings/CutscenePrizeScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Registry.h"

namespace zt {

const Registration<CutscenePrizeScript> registration{"CutscenePrizeScript"};

void CutscenePrizeScript::Describe(Fields& fields) {
    fields.Required("motorAudio", &CutscenePrizeScript::motorAudio).State("Magnitude", &CutscenePrizeScript::Magnitude);
}

void CutscenePrizeScript::Update() {
    motorAudio->pitch = Magnitude + 1;
}

}  // namespace zt
