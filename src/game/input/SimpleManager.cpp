/*
 * Switches the layout editor between its sets of controls by the dropdown's choice, and resets the
 * stored layouts.
 */
#include "game/input/SimpleManager.h"

#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "game/input/MBPlacement.h"

namespace zt {
namespace {

const Registration<SimpleManager> registration{"SimpleManager"};

// The values are the dropdown's indices, so a change of order here changes which set an entry
// shows.
enum Choice { SinglePlayer, Multiplayer, HeadTeacher };

}  // namespace

void SimpleManager::Describe(Fields& fields) {
    fields.Required("MainControls", &SimpleManager::mainControls)
        .Required("TovinControls", &SimpleManager::tovinControls);
    fields.Required("FirstControls", &SimpleManager::firstControls).Required("MPControls", &SimpleManager::mpControls);
    fields.Action("OnDropdown", &SimpleManager::OnDropdown).Action("Reset", &Reset);
}

void SimpleManager::OnDropdown(int choice) const {
    // Both student layouts share these controls and add their own set to them. An index outside
    // the three hides all four objects.
    mainControls->SetActive(choice == SinglePlayer || choice == Multiplayer);
    firstControls->SetActive(choice == SinglePlayer);
    mpControls->SetActive(choice == Multiplayer);
    tovinControls->SetActive(choice == HeadTeacher);
}

void SimpleManager::Reset() {
    // The sets not on show are inactive, and without Inactive::Include they would keep their
    // stored layout.
    for (const Ref<MBPlacement>& layout : FindAll<MBPlacement>(Inactive::Include)) layout->DefaultPlacement();
}

}  // namespace zt
