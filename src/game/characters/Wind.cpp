/*
 * Blows the player along while they stand in an active volume, and shows it with two scrolling
 * sheets. Contact writes the volume's velocity into the player's windVelocity, and leaving or
 * switching off writes zero. Wind passes each call on to the elements that it finds among its
 * children at that moment.
 */
#include "game/characters/Wind.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "game/session/player/Contacts.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<WindElement> elementRegistration{"WindElement"};
const Registration<Wind> registration{"Wind"};

constexpr float kWindSpeed = 6.5f;

}  // namespace

void WindElement::Describe(Fields& fields) {
    fields.Required("renderer1", &WindElement::renderer1).Required("renderer2", &WindElement::renderer2);
    fields.State("isActive", &WindElement::isActive);
}

void WindElement::Awake() {
    // The player is looked up first because SetBlowing also clears the player's wind.
    ps = Find<PlayerScript>();
    SetBlowing(false);
}

Vec3 WindElement::WindVelocity() const {
    return isActive ? object.Forward() * kWindSpeed : kZero;
}

void WindElement::SetBlowing(bool value) {
    isActive = value;
    renderer1->SetEnabled(value);
    renderer2->SetEnabled(value);
    // Once inactive, OnTriggerStay no longer writes, so a player still inside would otherwise keep
    // the last velocity.
    if (!value && ps) ps->windVelocity = kZero;
}

void WindElement::SetYOffset(float offset) const {
    if (isActive) renderer1->OwnMaterial().offset = renderer2->OwnMaterial().offset = {0, offset};
}

void WindElement::OnTriggerStay(Collider& other) {
    if (isActive && IsPlayer(other)) ps->windVelocity = WindVelocity();
}

void WindElement::OnTriggerExit(Collider& other) {
    if (IsPlayer(other)) ps->windVelocity = kZero;
}

void Wind::SetBlowing(bool value) const {
    for (const Ref<WindElement>& element : object.GetAllInChildren<WindElement>()) element->SetBlowing(value);
}

void Wind::SetYOffset(float offsetY) const {
    for (const Ref<WindElement>& element : object.GetAllInChildren<WindElement>()) element->SetYOffset(offsetY);
}

}  // namespace zt
