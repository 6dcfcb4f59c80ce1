/*
 * Sends the player through a series of random places. UseTeleporter starts a routine that turns
 * noclip on, calls Teleport after each growing wait, and turns noclip off after the last jump.
 */
#include "game/items/DangerousTeleporter.h"

#include "engine/base/Random.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "game/characters/AILocationSelectorScript.h"
#include "game/core/CaptionExtensions.h"
#include "game/core/GameOptimizer.h"
#include "game/session/Floors.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/elevators/ElevatorScript.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<DangerousTeleporter> registration{"DangerousTeleporter"};

constexpr int kFewestJumps = 12;
constexpr int kMostJumps = 15;
constexpr float kFirstWait = 0.2f;
constexpr float kWaitGrowth = 1.1f;

}  // namespace

void DangerousTeleporter::Describe(Fields& fields) {
    using Self = DangerousTeleporter;
    fields.Required("gc", &Self::gc).Required("audioDevice", &Self::audioDevice);
    fields.Required("teleportSound", &Self::teleportSound).Action("UseTeleporter", &Self::UseTeleporter);
}

void DangerousTeleporter::UseTeleporter() {
    StartRoutine(Jumps());
}

Routine DangerousTeleporter::Jumps() {
    gc->SetNoclip(true);
    float wait = kFirstWait;
    // The upper bound is raised by one so that 15 jumps can be drawn too. The waits start at 0.2
    // seconds and grow by a tenth each time, which makes about 4.3 seconds for 12 jumps and 6.4
    // for 15.
    for (int left = Random::Int(kFewestJumps, kMostJumps + 1); left > 0; --left) {
        co_await Seconds(wait);
        Teleport();
        wait *= kWaitGrowth;
    }
    gc->SetNoclip(false);
}

void DangerousTeleporter::Teleport() {
    const auto picker = Find<AILocationSelectorScript>();
    // Without a picker the jump is silent and moves nobody, but it still counts.
    if (!picker) return;
    Vec3 target = picker->GetNewTarget();
    // With no way down, the player would be stranded upstairs.
    const auto elevator = Find<ElevatorScript>();
    if (elevator && elevator->unavailable && FloorOf(target.y) > 1) target = picker->rooms.at(1)->Position();
    const auto optimizer = Find<GameOptimizer>();
    // Called once the target is final and before the player moves, so the optimizer works with the
    // height of arrival.
    if (optimizer && optimizer->IsEnabled()) optimizer->ForceUpdate(target.y);
    // Targets lie at floor level, while the player's position is a standing height above it.
    gc->player->SetPosition(target + kUp * kStandingHeight);
    PlaySound();
}

void DangerousTeleporter::PlaySound() const {
    PlayOneShotWC(*audioDevice, teleportSound);
}

}  // namespace zt
