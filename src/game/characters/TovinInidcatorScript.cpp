/*
 * Turns what the head teacher notices into animator triggers for the HUD, through one shared check
 * of the player's setting.
 */
#include "game/characters/TovinInidcatorScript.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Registry.h"
#include "game/core/Settings.h"

namespace zt {
namespace {

const Registration<TovinInidcatorScript> registration{"TovinInidcatorScript"};

// The bits of the setting.
constexpr int kHidesHearing = 1;
constexpr int kHidesSight = 2;

}  // namespace

void TovinInidcatorScript::TriggerHear() const {
    Show("Tovin_Ind", kHidesHearing);
}

void TovinInidcatorScript::TriggerConfused() const {
    Show("Tovin_ConInd", kHidesHearing);
}

void TovinInidcatorScript::TriggerLost() const {
    Show("ConInd", kHidesSight);
}

void TovinInidcatorScript::TriggerFound() const {
    Show("FoundInd", kHidesSight);
}

void TovinInidcatorScript::Show(const std::string& trigger, int hidingBit) const {
    // Each bit hides one pair: 0 shows all four signs, 1 leaves only lost and found, and 3 hides
    // everything. An inactive picture gets no trigger at all.
    if (object.IsActive() && (Settings::GetInt("TovinIndicator", 0) & hidingBit) == 0)
        Get<Animator>()->SetTrigger(trigger);
}

}  // namespace zt
