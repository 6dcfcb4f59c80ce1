#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace zt {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

struct Ray {
    Vec3 origin{};
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Halves go to the even neighbour. What does not fit an int is clamped, and "not a number" gives 0.
int RoundToInt(float value);
inline int CeilToInt(float value) {
    return RoundToInt(std::ceil(value));
}
inline int FloorToInt(float value) {
    return RoundToInt(std::floor(value));
}

/// The fraction is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float fraction) {
    return from + (to - from) * Clamp01(fraction);
}
Quat Lerp(const Quat& from, const Quat& to, float fraction);

float MoveTowards(float from, float to, float step);
Vec3 MoveTowards(Vec3 from, Vec3 to, float step);

inline float Length(Vec3 vector) {
    return glm::length(vector);
}
inline float Distance(Vec3 a, Vec3 b) {
    return glm::length(a - b);
}
inline Vec3 WithY(Vec3 vector, float y) {
    return {vector.x, y, vector.z};
}

/// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);

/// Whether two poses are too close to be worth telling apart.
bool NearlyEqual(Vec3 a, Vec3 b);
bool NearlyEqual(const Quat& a, const Quat& b);

/// Degrees in [0, 360).
float WrapAngle(float degrees);
/// The short way round, in (-180, 180].
float DeltaAngle(float from, float to);

/// Degrees of (pitch, yaw, roll). Positive yaw turns right, positive pitch looks down.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(const Quat& rotation);
inline Quat FromYaw(float degrees) {
    return FromEuler({0, degrees, 0});
}
float YawOf(Vec3 direction);
/// The upright rotation whose forward is `direction`.
Quat LookRotation(Vec3 direction);

}  // namespace zt
