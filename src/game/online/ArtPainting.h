#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace zt {

class Sprite;

/// A painting that the backend chooses. The last one is kept, so that it hangs there at once.
class ArtPainting : public Component {
public:
    Ref<Sprite> painting;
    PictureRef ThreeAMPainting;

    static void Describe(Fields& fields);
    void Start() override;

private:
    Routine Download();
    /// Stretches it to the frame. False, and logged, for bytes that are no picture.
    bool Hang(std::string bytes);

    float frameAspect = 1;
};

}  // namespace zt
