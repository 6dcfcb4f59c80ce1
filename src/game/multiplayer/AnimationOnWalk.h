#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace zt {

class Animator;

/// Moves another player's model smoothly toward the last pose that arrived, and lets it walk while poses keep coming.
class AnimationOnWalk : public Component {
public:
    /// A pose keeps the legs going this long.
    static constexpr float kStride = 0.1f;
    /// The share of the way left that a second of glide covers.
    static constexpr float kGlidePerSecond = 20;

    Ref<Animator> anim;
    /// The item that the other player holds.
    int CurrentItemSlot = 0;
    float AnimTime = kStride;
    bool CurrentBoolean = false;
    /// What moves: the model's parent when it has one.
    Ref<Object> t;
    Vec3 NextPosition{0};
    Quat NextRotation = kNoRotation;
    /// Lowers or raises every received height, while the player lies flattened.
    float YAddition = 0;

    static void Describe(Fields& fields);
    void Awake() override;
    void Update() override;

    void UpdatePos(Vec3 position, Quat rotation);
    void Moving() { AnimTime = kStride; }
    /// The same with the rotation as Euler angles in degrees.
    void UpdatePose(Vec3 position, Vec3 angles) { UpdatePos(position, FromEuler(angles)); }
    /// Whether the pose differs from the last one received, which a pose said again while he stands does not.
    bool Changes(Vec3 position, Vec3 angles) const;

private:
    /// Until the first pose, whoever made the model places it.
    bool posed = false;
};

}  // namespace zt
