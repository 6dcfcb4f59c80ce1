#pragma once

#include "engine/render/QuadRenderer.h"
#include "engine/ui/Lettering.h"

namespace zt {

/// Rich text in the world, in a rectangle around its object. Sizes are world units.
class WorldText : public QuadRenderer, public Lettering {
public:
    Color color = kWhite;

    WorldText();
    static void Describe(Fields& fields);

    Vec2 Size() const { return size; }
    void SetSize(Vec2 value);

private:
    const std::vector<Quad>& Quads() override;
    /// With room for a text that overflows.
    float Radius() const override { return glm::length(size); }

    Vec2 size{10, 5};
    std::vector<Quad> quads;
    Lettering setLettering;
    /// None when the quads must be made anew.
    std::optional<Color> setColor;
};

}  // namespace zt
