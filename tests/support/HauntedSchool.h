#pragma once

#include "game/characters/TovinScript.h"
#include "support/SmallSchool.h"

namespace zt {

/// The small school with the head teacher in it, switched off, 80 behind the player.
class HauntedSchool : public SmallSchool {
protected:
    void Begin(std::string_view objects = "") {
        SmallSchool::Begin(objects, R"(<Prefab source="characters/Tovin" position="0 1.64 -80" active="0"/>)");
        gc->tovin = The("Tovin");
        player->tovin = gc->tovinScrpt = tovin = The<TovinScript>();
    }

    /// Switches him on, unable to see the player.
    void LoosenBlind() {
        player->isInvisible = true;
        gc->ActivateSpoopMode();
        Step();
    }

    Ref<TovinScript> tovin;
};

}  // namespace zt
