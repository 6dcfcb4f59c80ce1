#include "engine/base/Math.h"

namespace zt {

int RoundToInt(float value) {
    constexpr float kLargestInt = 2147483520.0f;  // the largest float below 2^31
    return std::isnan(value) ? 0 : static_cast<int>(std::nearbyint(std::clamp(value, -kLargestInt, kLargestInt)));
}

Quat Lerp(const Quat& from, const Quat& to, float fraction) {
    const Quat nearer = glm::dot(from, to) < 0 ? -to : to;
    return glm::normalize(from + (nearer - from) * Clamp01(fraction));
}

float MoveTowards(float from, float to, float step) {
    return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
    return Distance(from, to) <= step ? to : from + Normalized(to - from) * step;
}

Vec3 Normalized(Vec3 vector) {
    const float length = Length(vector);
    return length > 1e-5f ? vector / length : kZero;
}

bool NearlyEqual(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b) < 1e-10f;
}

bool NearlyEqual(const Quat& a, const Quat& b) {
    return glm::dot(a, b) > 0.999999f;
}

float WrapAngle(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    return wrapped < 360 ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    const float turn = WrapAngle(to - from);
    return turn > 180 ? turn - 360 : turn;
}

Quat FromEuler(Vec3 degrees) {
    // Most turns are about one axis, and a turn by nothing changes no product: the same quaternion, with less to do
    // for the thousands of pieces of a boss fight that turn in every frame.
    const Vec3 radians = glm::radians(degrees);
    Quat turn = kNoRotation;
    if (radians.y != 0) turn = glm::angleAxis(radians.y, kUp);
    if (radians.x != 0) turn = turn * glm::angleAxis(radians.x, kRight);
    if (radians.z != 0) turn = turn * glm::angleAxis(radians.z, kForward);
    return turn;
}

Vec3 ToEuler(const Quat& rotation) {
    const Vec3 forward = rotation * kForward;
    const Vec3 right = rotation * kRight;
    const float level = std::hypot(forward.x, forward.z);
    Vec3 radians{std::atan2(-forward.y, level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(right.y, (rotation * kUp).y);
    } else {
        radians.y = std::atan2(-right.z, right.x);  // straight up or down, yaw and roll are one turn
    }
    const Vec3 degrees = glm::degrees(radians);
    return {WrapAngle(degrees.x), WrapAngle(degrees.y), WrapAngle(degrees.z)};
}

float YawOf(Vec3 direction) {
    return WrapAngle(glm::degrees(std::atan2(direction.x, direction.z)));
}

Quat LookRotation(Vec3 direction) {
    const float pitch = glm::degrees(std::atan2(-direction.y, std::hypot(direction.x, direction.z)));
    return FromEuler({pitch, YawOf(direction), 0});
}

}  // namespace zt
