/*
 * Shows a dot or a hand, never both: ShowHand stamps the current frame, and LateUpdate compares
 * that stamp, so a request must come before it in every frame that wants the hand.
 */
#include "game/session/player/ReticleScript.h"

#include "engine/render/Display.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"

namespace zt {
namespace {

const Registration<ReticleScript> registration{"ReticleScript"};

// Matches no real frame, so the dot shows first.
int handFrame = -1;

}  // namespace

void ReticleScript::Describe(Fields& fields) {
    fields.Required("dot", &ReticleScript::dot).Required("hand", &ReticleScript::hand);
}

Vec2 ReticleScript::Position() {
    return glm::floor(Display::Size() / 2.0f);
}

void ReticleScript::ShowHand() {
    handFrame = Time::FrameCount();
}

void ReticleScript::LateUpdate() {
    const bool clickable = handFrame == Time::FrameCount();
    hand->SetActive(clickable);
    dot->SetActive(!clickable);
}

}  // namespace zt
