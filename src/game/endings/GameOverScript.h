#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace zt {

class SceneLoader;

/// Shows a picture for five seconds, and moves on. After the rare one, the game quits.
class GameOverScript : public Component {
public:
    std::vector<PictureRef> images;
    PictureRef rare;
    Ref<SceneLoader> loader;
    float chance = 0;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;

private:
    float delay = 5;
};

}  // namespace zt
