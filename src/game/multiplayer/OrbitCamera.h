#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace zt {

class Camera;

/// Circles a camera round a target, `height` above him, and looks at him, at an angle about the upright axis that its
/// owner sets. A wall behind pulls the camera in level, so that it comes to look down over him, and so does any other
/// wall that the view meets between them, so that the view never shows the inside of a brick nor his room's wall from
/// beyond it.
class OrbitCamera : public Component {
public:
    /// After whoever sets the target and the angle.
    static constexpr int kStepOrder = 20;

    Ref<Camera> camera;
    Ref<Object> target;
    float distance = 14;
    float height = 4;
    /// Degrees; 0 looks along +z from behind.
    float HorizontalAxis = 0;
    float fieldOfView = 60;

    static void Describe(Fields& fields);
    void LateUpdate() override;

private:
    /// How far ahead of the eye, along the view, the nearest wall that the view meets between the eye and the target
    /// at `targetDepth` stands: one with the eye before it and the target behind it.
    std::optional<float> PartingWallDepth(float targetDepth) const;
};

}  // namespace zt
