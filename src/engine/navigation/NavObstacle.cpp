/*
 * Tells `NavWorld` when an obstacle is turned on, turned off or moved.
 */
#include "engine/navigation/NavObstacle.h"

#include "engine/navigation/NavWorld.h"
#include "engine/scene/Registry.h"

namespace zt {

const Registration<NavObstacle> registration{"NavObstacle"};

void NavObstacle::Describe(Fields& fields) {
    fields.Optional("center", &NavObstacle::center).Optional("size", &NavObstacle::size);
}

void NavObstacle::OnEnable() {
    NavWorld::Add(*this);
}

void NavObstacle::OnDisable() {
    NavWorld::Remove(*this);
}

void NavObstacle::OnMoved() {
    // A move while it is off needs no note, since turning it on marks the obstacles as changed.
    if (IsActiveAndEnabled()) NavWorld::NoteObstacleMoved();
}

}  // namespace zt
