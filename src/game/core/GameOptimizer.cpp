/*
 * Switches the three floor objects by the height of the main camera. Awake either removes the
 * component or finds the camera and sets the floors at once; Update then repeats the check, and
 * ForceUpdate does the switching for both.
 */
#include "game/core/GameOptimizer.h"

#include "engine/app/Application.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "game/core/Settings.h"
#include "game/modes/Festoria.h"
#include "game/session/Floors.h"

namespace zt {
namespace {

const Registration<GameOptimizer> registration{"GameOptimizer"};

constexpr int kSmallMemoryMegabytes = 10000;

}  // namespace

bool GameOptimizer::OptimizationDefault() {
    const std::optional<Application::Battery> battery = Application::BatteryState();
    // A battery that reports a level of 0 does not count as one.
    return Application::SystemMemoryMegabytes() <= kSmallMemoryMegabytes || (battery && battery->level > 0);
}

void GameOptimizer::Describe(Fields& fields) {
    fields.Required("Floor1", &GameOptimizer::Floor1).Required("Floor2", &GameOptimizer::Floor2);
    fields.Required("Floor3", &GameOptimizer::Floor3);
    fields.State("floor", &GameOptimizer::floor);
}

void GameOptimizer::Awake() {
    if (!Settings::GetBool("Optimize", OptimizationDefault())) return DestroyImmediate(*this);
    // Inactive objects are searched too, since the camera may not be switched on yet.
    player = FindObject("Main Camera", Inactive::Include);
    Update();
}

void GameOptimizer::Update() {
    if (player) ForceUpdate(player->Position().y);
}

void GameOptimizer::ForceUpdate(float y) {
    // The party floats up through the floors, and its candle brings the top one in.
    if (const Ref<Festoria> party = Festoria::Instance) {
        Floor1->SetActive(true);
        Floor2->SetActive(true);
        Floor3->SetActive(party->glitchActive);
        return;
    }
    // The exchange stores the new floor and hands back the old one. Going from 1 to 2 compares 1
    // with 2 and goes on; staying on 2 returns before touching the objects.
    if (std::exchange(floor, FloorOf(y)) == FloorOf(y)) return;
    Floor1->SetActive(floor == 1);
    Floor2->SetActive(floor == 2);
    Floor3->SetActive(floor == 3);
}

}  // namespace zt
