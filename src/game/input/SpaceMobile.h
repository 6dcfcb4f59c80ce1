#pragma once

#include <array>

#include "engine/base/Color.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace zt {

class CameraScript;
class Image;
class PlayerScript;

/// The on-screen jump button, or the look-back button, which turns into the way out of a locker.
class SpaceMobile : public Component, public PointerHandler {
public:
    bool jumpButton = false;
    /// The jump button's picture, shown during the skipping-rope game.
    Ref<Object> showSprite;
    /// The look-back button's picture, and what it shows in the open and in hiding.
    Ref<Image> imagePlaceHolder;
    std::array<PictureRef, 2> placeHolderSprite;
    Color jumpColor = kWhite;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

    void Press() const;

private:
    void SetHeld(bool held) const;

    Ref<CameraScript> cameraScript;
    Ref<PlayerScript> player;
};

}  // namespace zt
