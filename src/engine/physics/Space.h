#pragma once

#include <functional>

#include "engine/physics/Collider.h"

/// Where the enabled colliders are. They take note of changes, and the next query catches up, so what rests costs
/// nothing. The pointers that it hands out hold until game code runs.
namespace zt::Space {

enum class Among { All, Mobile };
/// Whether only those whose objects hear contacts will do.
enum class Hearing { Any, Only };

/// Also adds a collider that is not there yet.
void NoteChange(Collider& collider);
void Remove(Collider& collider);

/// Those whose bounds may touch these, in the order of their creation.
std::vector<Collider*> Near(const Bounds& bounds, Among among = Among::All);
/// As `Near`, for a collider that asks about much the same place step after step: what rests around it is remembered.
/// The list is the asker's own, and holds until it asks again.
const std::vector<Collider*>& Around(Collider& asker, const Bounds& bounds, Among among = Among::All,
                                     Hearing hearing = Hearing::Any);
/// Visits those whose bounds the ray crosses within `distance`. `visit` returns how far to search from then on.
void AlongRay(const Ray& ray, float distance, const std::function<float(Collider&)>& visit);
/// Those that were added, moved or altered since the last call.
std::vector<Collider*> TakeChanged();
/// Brings every `Collider::Placement::shape` up to date, as the queries do.
void Refresh();

}  // namespace zt::Space
