/*
 * Makes a window passable once it breaks. A collider named "NULL" or a call to Break plays the
 * crash and then runs ShowBroken, which sets the lasting state without any sound. BreakForEveryone
 * does the same here and then reports it to the other player.
 */
#include "game/session/doors/WindowScript.h"

#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Registry.h"
#include "game/core/CaptionExtensions.h"
#include "game/modes/NullManager.h"
#include "game/multiplayer/ClientSend.h"
#include "game/multiplayer/ObjectIds.h"

namespace zt {

const Registration<WindowScript> registration{"WindowScript"};

void WindowScript::Describe(Fields& fields) {
    using Self = WindowScript;
    fields.Required("MeshColliders", &Self::MeshColliders).Required("Obstacle", &Self::Obstacle);
    fields.Required("Broken", &Self::Broken).Optional("DarkBroken", &Self::DarkBroken);
    fields.Required("WindowBreak", &Self::WindowBreak).State("isBroken", &Self::isBroken).Action("Break", &Self::Break);
    fields.Action("BreakForEveryone", &Self::BreakForEveryone);
}

void WindowScript::Start() {
    // NULL goes through windows, and breaks them on the way.
    if (NullManager::Instance) Obstacle->SetActive(false);
}

void WindowScript::OnTriggerEnter(Collider& other) {
    if (other.Name() == "NULL") Break();
}

void WindowScript::BreakForEveryone() {
    Break();
    // Break has already run on this machine, so the message only has to cover the others. It names
    // the window by an id taken from its position.
    ClientSend::SendActionToOtherPlayer(format("window:{}", GetIdFromPosition<WindowScript>(Position())));
}

void WindowScript::Break() {
    PlayPassingSound(format("Crash! {}", Random::Int(0, 10000)), WindowBreak, Position());
    ShowBroken();
}

void WindowScript::ShowBroken() {
    isBroken = true;
    for (const Ref<Collider>& pane : MeshColliders) {
        pane->SetEnabled(false);
        // The first pane takes Broken. Later panes take DarkBroken if it is set, and otherwise
        // they share Broken.
        pane->Get<MeshRenderer>()->SetMaterial(DarkBroken && pane != MeshColliders.front() ? DarkBroken : Broken);
    }
    Obstacle->SetActive(false);
}

}  // namespace zt
