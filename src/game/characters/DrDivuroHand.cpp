/*
 * Shows one answer hand of the reflex test and passes a press on it to the doctor, whose Answer
 * judges it.
 */
#include "game/characters/DrDivuroHand.h"

#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Registry.h"
#include "game/characters/DrDivuro.h"
#include "game/session/player/AimTarget.h"

namespace zt {
namespace {

const Registration<DrDivuroHand> registration{"DrDivuroHand"};

}  // namespace

void DrDivuroHand::Describe(Fields& fields) {
    using Self = DrDivuroHand;
    fields.Required("Divuro", &Self::Divuro).Optional("IsRight", &Self::IsRight).Required("Mask", &Self::Mask);
    fields.Required("glove", &Self::glove).Required("heldOut", &Self::heldOut).Required("heldBack", &Self::heldBack);
}

void DrDivuroHand::OnEnable() {
    // Runs when the hand is switched on, so AnswerIsRight must be decided before that. If it is
    // true, the right hand is held out and the left held back.
    glove->SetImage(IsRight == Divuro->AnswerIsRight ? heldOut : heldBack);
}

void DrDivuroHand::Update() {
    const Ref<Collider> aimedAt = AimTarget::UnderReticle(Mask);
    if (!aimedAt || &aimedAt->object != &object) return;
    AimTarget::ShowHand();
    if (AimTarget::InteractPressed()) Divuro->Answer(IsRight);
}

}  // namespace zt
