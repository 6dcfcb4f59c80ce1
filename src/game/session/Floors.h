#pragma once

/// The school's three storeys, told apart by height alone.
namespace zt {

inline constexpr int kFloorCount = 3;
inline constexpr float kStoreyHeight = 20;
/// How far the player's origin is above the ground.
inline constexpr float kStandingHeight = 4;

/// 1 to 3.
constexpr int FloorOf(float height) {
    return height >= 2 * kStoreyHeight ? 3 : height >= kStoreyHeight ? 2 : 1;
}

constexpr float GroundOf(int floor) {
    return static_cast<float>(floor - 1) * kStoreyHeight;
}

/// The height of a player who stands on that floor.
constexpr float StandingHeightOn(int floor) {
    return GroundOf(floor) + kStandingHeight;
}

}  // namespace zt
