/*
 * Declares a component whose image, colour and pictures are set from outside through Describe,
 * while the controller it follows is looked up by the component itself.
 */
#pragma once

#include "engine/base/Color.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace zt {

class GameControllerScript;
class Image;

/// The on-screen pause button.
class PauseMobileScript : public Component {
public:
    Ref<Image> image;
    Color imageColor = kBlack;
    PictureRef play;
    PictureRef pause;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;

    void Pause() const;

private:
    Ref<GameControllerScript> gc;
};

}  // namespace zt
