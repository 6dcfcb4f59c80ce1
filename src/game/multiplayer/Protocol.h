#pragma once

#include "engine/base/Math.h"
#include "wire/Value.h"

namespace zt {

/// The codes of the raised events.
namespace NetEvent {

inline constexpr int kPlayerPose = 1;
inline constexpr int kCharacterPose = 2;
inline constexpr int kNamedPlayerPose = 3;
inline constexpr int kRetarget = 5;
inline constexpr int kDoctorAnimation = 6;
inline constexpr int kAlarmPlaced = 8;
inline constexpr int kAlarmWound = 9;
/// The master to a player who enters a running game: where it stands.
inline constexpr int kSnapshot = 30;
/// An administrator removes the receivers from the game.
inline constexpr int kRemoval = 99;

}  // namespace NetEvent

inline wire::Float3 ToWire(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

}  // namespace zt
