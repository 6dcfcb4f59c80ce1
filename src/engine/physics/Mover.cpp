/*
 * Has colliders on and below a newly enabled mover look for their driver again.
 */
#include "engine/physics/Mover.h"

#include "engine/physics/Collider.h"

namespace zt {

void Mover::OnEnable() {
    for (const Ref<Collider>& collider : object.GetAllInChildren<Collider>()) collider->FindDriver();
}

}  // namespace zt
