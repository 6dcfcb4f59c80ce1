/*
 * Checks the separation between a ball and a turned box: the gap, negative when they overlap, and
 * the direction that parts them. Points are given along the crate's own axes and carried into the
 * world, so one expected answer holds for any yaw.
 */
#include <gmock/gmock.h>

#include "engine/physics/Shape.h"

namespace zt {
namespace {

/// A box of half size 4 by 1 by 2, turned about the vertical by `yaw` degrees.
Shape Crate(float yaw) {
    const float turn = glm::radians(yaw);
    // Each inner triple is a column, one of the crate's axes in the world, so multiplying by the
    // matrix turns crate coordinates into world ones.
    const glm::mat3 axes{{std::cos(turn), 0, -std::sin(turn)}, {0, 1, 0}, {std::sin(turn), 0, std::cos(turn)}};
    return {.center = {10, 0, 0}, .axes = axes, .halfSize = {4, 1, 2}};
}

TEST(Shapes, APointInABoxLeavesByTheNearestFaceAndOneOutsideByTheShortestWay) {
    struct Case {
        float yaw;
        Vec3 local;  ///< where the point is, along the crate's own axes
        float radius;
        float gap;
        Vec3 normal;  ///< along the crate's own axes
    };
    // A point at x = 3 in a half size of 4 is 1 from its nearest face, a gap of -1. The point (5,
    // 0, 3) lies 1 beyond a vertical edge both ways, so its gap is the root of 2.
    const Case cases[] = {
        {0, {3, 0, 0}, 0, -1, kRight},
        {0, {-3.5f, 0.2f, 0}, 0.5f, -1, -kRight},
        {30, {0, 0, 1.5f}, 0, -0.5f, kForward},
        {30, {0, -0.75f, -0.5f}, 0.25f, -0.5f, -kUp},
        {45, {3.9f, 0, 1.9f}, 0, -0.1f, kRight},
        {45, {5, 0, 3}, 0, std::sqrt(2.0f), Normalized({1, 0, 1})},
        {45, {0, 3, 0}, 1, 1, kUp},
    };
    for (const Case& c : cases) {
        const Shape crate = Crate(c.yaw);
        const Shape ball{.center = crate.center + crate.axes * c.local, .radius = c.radius};
        for (const bool ballFirst : {true, false}) {
            const Separation separation = ballFirst ? Separate(ball, crate) : Separate(crate, ball);
            // The normal points from the second shape towards the first, so swapping the two turns
            // it round and leaves the gap alone.
            const Vec3 normal = crate.axes * c.normal * (ballFirst ? 1.0f : -1.0f);
            EXPECT_NEAR(separation.gap, c.gap, 1e-4f) << c.yaw << " " << c.local.x << " " << ballFirst;
            EXPECT_LT(Distance(separation.normal, normal), 1e-4f) << c.yaw << " " << c.local.x << " " << ballFirst;
        }
    }
}

}  // namespace
}  // namespace zt
