/*
 * Registers lights with their optional fields and keeps the enabled ones in a roster: `OnEnable`
 * adds a light, `OnDisable` removes it, and `Enabled` returns a snapshot.
 */
#include "engine/render/Light.h"

#include "engine/scene/Registry.h"
#include "engine/scene/Roster.h"

namespace zt {
namespace {

const Registration<Light> registration{"Light"};

Roster<Light> lights;

}  // namespace

void Light::Describe(Fields& fields) {
    fields.Optional("color", &Light::color).Optional("intensity", &Light::intensity);
    fields.Optional("range", &Light::range).Optional("spotAngle", &Light::spotAngle);
}

Refs<Light> Light::Enabled() {
    return lights.Snapshot();
}

void Light::OnEnable() {
    lights.Add(*this);
}

void Light::OnDisable() {
    lights.Remove(*this);
}

}  // namespace zt
