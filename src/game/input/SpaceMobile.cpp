/*
 * Serves as one of two on-screen buttons, chosen by jumpButton. Pointer events go to both Press
 * and SetHeld, and each of these acts for just one kind: Press tells the camera script of a jump,
 * SetHeld keeps its look-behind flag. Update draws the button from the player's state.
 */
#include "game/input/SpaceMobile.h"

#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/session/player/CameraScript.h"
#include "game/session/player/PlayerScript.h"

namespace zt {

const Registration<SpaceMobile> registration{"SpaceMobile"};

void SpaceMobile::Describe(Fields& fields) {
    fields.Optional("JumpButton", &SpaceMobile::jumpButton).Optional("ShowSprite", &SpaceMobile::showSprite);
    fields.Optional("imagePlaceHolder", &SpaceMobile::imagePlaceHolder)
        .Optional("placeHolderSprite", &SpaceMobile::placeHolderSprite);
    fields.Optional("jumpColor", &SpaceMobile::jumpColor).Action("Press", &SpaceMobile::Press);
}

void SpaceMobile::Start() {
    // Found once, and inactive ones count too, since either may not be active yet when the button
    // starts.
    cameraScript = Find<CameraScript>(Inactive::Include);
    player = Find<PlayerScript>(Inactive::Include);
}

void SpaceMobile::Update() {
    if (!player) return;
    // The two kinds use different fields: the jump button needs showSprite, the other one the
    // image and its two sprites.
    if (jumpButton) return showSprite->SetActive(player->jumpRope);
    imagePlaceHolder->image = placeHolderSprite.at(player->hiding ? 1 : 0);
    imagePlaceHolder->color = player->hiding ? jumpColor : kWhite;
}

void SpaceMobile::OnDisable() {
    // A button hidden under the finger may get no pointer-up, which would leave the camera looking
    // back.
    SetHeld(false);
}

void SpaceMobile::OnPointerDown(const Pointer& /*pointer*/) {
    Press();
    SetHeld(true);
}

void SpaceMobile::OnPointerUp(const Pointer& /*pointer*/) {
    Press();
    SetHeld(false);
}

void SpaceMobile::Press() const {
    if (jumpButton && cameraScript) cameraScript->MobilePressed();
}

void SpaceMobile::SetHeld(bool held) const {
    if (!jumpButton && cameraScript) cameraScript->lookBehindButton = held;
}

}  // namespace zt
