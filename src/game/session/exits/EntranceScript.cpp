/*
 * Runs an exit either as a gate that drops and rises or as animated doors, which an elevator may
 * share. Lower and CloseElevate also take the exit for good when the finale is on, and exitTaken
 * then stops OpenElevate and CloseElevate. All door movement goes through MoveDoors, which keeps
 * isElevatorOpened current for the elevator.
 */
#include "game/session/exits/EntranceScript.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Registry.h"
#include "game/core/AudioQueueScript.h"
#include "game/core/CaptionExtensions.h"
#include "game/session/controller/GameControllerScript.h"

namespace zt {
namespace {

const Registration<EntranceScript> registration{"EntranceScript"};

/// The gate waits above the ceiling, one wall higher than where it blocks the way.
constexpr Vec3 kDrop{0, -10, 0};

}  // namespace

void EntranceScript::Describe(Fields& fields) {
    using Self = EntranceScript;
    fields.Required("gc", &Self::gc).Optional("wall", &Self::wall).Optional("map", &Self::map);
    fields.Optional("elevate", &Self::elevate).Optional("elevateSound", &Self::elevateSound);
    fields.Optional("open", &Self::open).Optional("close", &Self::close);
    fields.Optional("announcer", &Self::announcer).Optional("gateClose", &Self::gateClose);
    fields.State("exitTaken", &Self::exitTaken).State("raised", &Self::raised);
    fields.State("isOpened", &Self::isOpened).State("isElevatorOpened", &Self::isElevatorOpened);
    fields.Action("Lower", &Self::Lower).Action("Raise", &Self::Raise);
    fields.Action("OpenElevate", &Self::OpenElevate).Action("CloseElevate", &Self::CloseElevate);
}

bool EntranceScript::Is(int number) const {
    return Name() == format("Entrance ({})", number);
}

void EntranceScript::Lower() {
    // The exchange moves the gate only if it was up, so repeated calls don't sink it further. The
    // finale part below still runs for a gate that is already down.
    if (std::exchange(raised, false)) object.Translate(kDrop);
    if (!gc->finaleMode) return;
    exitTaken = true;
    if (wall) wall->SetMaterial(map);
}

void EntranceScript::Raise() {
    if (!std::exchange(raised, true)) object.Translate(-kDrop);
}

void EntranceScript::OpenElevate() {
    if (exitTaken) return;
    MoveDoors(true, "Open");
    // Has to follow MoveDoors, which clears isOpened on every call.
    isOpened = true;
}

void EntranceScript::CloseElevate() {
    if (exitTaken) return;
    MoveDoors(false, "Close");
    // Outside the finale the doors just close and can open again later.
    if (!gc->finaleMode) return;
    exitTaken = true;
    elevate->SetTrigger("OutOfOrder");
    announcer->Queue(gateClose);
}

// This and the next three skip the exitTaken test, so the elevator can still work its doors after
// the exit is taken. They leave isOpened false: doors opened for the cabin are no way out.
void EntranceScript::OpenUpElevate() {
    MoveDoors(true, "Up_Open");
}

void EntranceScript::OpenDownElevate() {
    MoveDoors(true, "Open");
}

void EntranceScript::CloseUpElevate() {
    MoveDoors(false, "Up_Close");
}

void EntranceScript::CloseDownElevate() {
    MoveDoors(false, "Close");
}

// Needs elevate and elevateSound, which are optional in Describe, so only an entrance with doors
// may come here.
void EntranceScript::MoveDoors(bool opening, const std::string& trigger) {
    isOpened = false;
    isElevatorOpened = opening;
    // Only the last order of a frame counts.
    for (const char* earlier : {"Open", "Close", "Up_Open", "Up_Close"}) elevate->ResetTrigger(earlier);
    elevate->SetTrigger(trigger);
    PlayOneShotWC(*elevateSound, opening ? open : close);
}

}  // namespace zt
