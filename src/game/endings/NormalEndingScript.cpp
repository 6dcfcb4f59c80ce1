/*
 * Holds two separate components. NormalEndingScript sets up the walk, keeps stamina full and arms
 * the exit once the door is open, so that the player's entering it loads "Starter".
 * NormalEndingActivity1 hands the camera to a fixed spot and releases it again, with Clicked
 * telling which press comes next.
 */
#include "game/endings/NormalEndingScript.h"

#include "engine/render/Camera.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "game/core/CaptionExtensions.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/doors/DoorScript.h"
#include "game/session/player/CameraScript.h"
#include "game/session/player/Contacts.h"
#include "game/session/player/PlayerScript.h"

namespace zt {

const Registration<NormalEndingScript> normalEnding{"NormalEndingScript"};
const Registration<NormalEndingActivity1> viewpoint{"NormalEndingActivity1"};

void NormalEndingScript::Describe(Fields& fields) {
    using Self = NormalEndingScript;
    fields.Required("audioDevice", &Self::audioDevice)
        .Required("door", &Self::door)
        .Required("collide", &Self::collide);
}

void NormalEndingScript::Start() {
    TakeOverWholly(kOutdoorStart);
    LeaveSchool();
    gc->SetNoclip(false);
    PlayOneShotWC(*audioDevice, gc->aud_Switch);
}

void NormalEndingScript::Update() {
    player->stamina = 100;
    player->walkSpeed = 10;
    player->runSpeed = 16;
    // Nothing here switches the collider off again, so the exit keeps working after the door has
    // closed.
    if (door->bDoorOpen) collide->SetEnabled(true);
}

void NormalEndingScript::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) Scenes::Load("Starter");
}

void NormalEndingActivity1::Describe(Fields& fields) {
    fields.Required("CamPosition", &NormalEndingActivity1::CamPosition)
        .State("Clicked", &NormalEndingActivity1::Clicked);
}

void NormalEndingActivity1::Update() {
    constexpr float kReach = 10;
    if (Clicked) AimTarget::ShowHand();
    // While the view is taken the camera is no longer where the player aims from, so the button
    // alone has to be enough to leave.
    if (!(Clicked ? AimTarget::InteractPressed() : aim.Pressed(kReach))) return;
    Clicked = !Clicked;
    CameraScript& view = *Find<CameraScript>();
    view.IgnoreCameraInputs = Clicked;
    Camera::Main()->fieldOfView = Clicked ? 90 : 60;
    // Only taking the view places the camera; leaving it resets the input flag and the field of
    // view.
    if (!Clicked) return;
    view.object.SetPosition(CamPosition->Position());
    view.object.SetRotation(CamPosition->Rotation());
}

}  // namespace zt
