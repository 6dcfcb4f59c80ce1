#pragma once

#include "engine/base/Color.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace zt {

/// The air, light and sky of the active scene: `Atmosphere::Current().fog = true`. A scene may hold one, with its
/// starting values; without one, it gets the defaults.
class Atmosphere : public Component {
public:
    bool fog = false;
    Color fogColor = kGrey;
    /// What lies at distance d keeps exp(-density * d) of its own colour.
    float fogDensity = 0.01f;
    Color ambient = kWhite;
    /// A panorama with the horizon across its middle. With none, cameras show their background. Another goes on
    /// showing the one before until it is decoded, since one costs a frame ten milliseconds.
    PictureRef sky;
    PictureRef shownSky;
    Color skyTint = kWhite;
    float skyExposure = 1;

    static void Describe(Fields& fields);
    static Atmosphere& Current();
};

}  // namespace zt
