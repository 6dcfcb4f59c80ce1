/*
 * Turns a label's forward axis level and away from the main camera once a frame.
 */
#include "game/multiplayer/NameLabel.h"

#include "engine/render/Camera.h"
#include "engine/scene/Registry.h"

namespace zt {
namespace {

const Registration<NameLabel> registration{"NameLabel"};

}  // namespace

void NameLabel::Describe(Fields& /*fields*/) {}

void NameLabel::LateUpdate() {
    const Ref<Camera> eye = Camera::Main();
    if (!eye) return;
    Vec3 away = object.Position() - eye->object.Position();
    away.y = 0;
    // Directly above or below the eye no level direction is left, so the last rotation stays.
    if (glm::dot(away, away) > 0) object.SetRotation(LookRotation(away));
}

}  // namespace zt
