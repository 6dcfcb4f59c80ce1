/*
 * Registers the settings of a scene's air, light and sky as a component, and finds the one in use
 * or creates it on demand.
 */
#include "engine/render/Atmosphere.h"

#include "engine/scene/Registry.h"
#include "engine/scene/World.h"

namespace zt {

const Registration<Atmosphere> registration{"Atmosphere"};

void Atmosphere::Describe(Fields& fields) {
    fields.Optional("fog", &Atmosphere::fog).Optional("fogColor", &Atmosphere::fogColor);
    fields.Optional("fogDensity", &Atmosphere::fogDensity).Optional("ambient", &Atmosphere::ambient);
    fields.Optional("sky", &Atmosphere::sky).Optional("skyTint", &Atmosphere::skyTint);
    fields.Optional("skyExposure", &Atmosphere::skyExposure);
}

Atmosphere& Atmosphere::Current() {
    static Ref<Atmosphere> current;
    // Inactive ones count too, so one that is switched off is used before another is created.
    if (!current) current = Find<Atmosphere>(Inactive::Include);
    if (!current) current = CreateObject("Atmosphere").Add<Atmosphere>();
    return *current;
}

}  // namespace zt
