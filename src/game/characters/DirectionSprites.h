#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace zt {

class Sprite;

/// A figure that is drawn from many directions. They are counted from the one that `body` has on its right, round to
/// the one that it faces.
class DirectionSprites : public Component {
public:
    Ref<Object> body;
    int angle = 0;  ///< the direction that is shown

    static void Describe(Fields& fields);

protected:
    /// Sets `angle` to that one of so many directions from which the main camera sees the figure.
    void FindAngle(size_t directions);
};

/// Shows one object of several.
class DrDivuroSpriteScript : public DirectionSprites {
public:
    Refs<Object> sprites;

    static void Describe(Fields& fields);
    void OnEnable() override { Update(); }
    void Update() override;
};

/// Changes the picture of the sprite on its object.
class FirstPrizeSpriteScript : public DirectionSprites {
public:
    std::vector<PictureRef> sprites;

    static void Describe(Fields& fields);
    void Update() override;
};

}  // namespace zt
