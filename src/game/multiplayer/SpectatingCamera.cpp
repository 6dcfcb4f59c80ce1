/*
 * Moves the main camera for an onlooker, following whatever the spectating HUD has in focus. Start
 * looks up what the scene left unset, stops CameraScript from reading input and creates the object
 * the orbit camera aims at. Update adds the turning input to the HUD's SpectatingAngle; LateUpdate
 * either puts the camera at the focus or moves the orbit's target there and passes the angle on.
 * OnDisable stops the orbit and lets CameraScript read input again.
 */
#include "game/multiplayer/SpectatingCamera.h"

#include "engine/input/Gamepads.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Navigation.h"
#include "game/characters/NPC.h"
#include "game/input/MobileTouchScript.h"
#include "game/multiplayer/OrbitCamera.h"
#include "game/multiplayer/SpectatingHud.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/player/CameraScript.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<SpectatingCamera> registration{"SpectatingCamera"};

constexpr std::string_view kTarget = "Spectating Object";
constexpr float kFieldOfView = 60;
constexpr float kEyeNearClip = 0.3f;
constexpr float kOrbitNearClip = 1;
/// What lies nearer the onlooker's eye, the watched figure above all, is not drawn: as much room as a body takes.
constexpr float kEyeClearance = 1.8f;

}  // namespace

void SpectatingCamera::Describe(Fields& fields) {
    using Self = SpectatingCamera;
    fields.Optional("MainCamera", &Self::MainCamera).Required("spectatingHud", &Self::spectatingHud);
    fields.Optional("gc", &Self::gc).Optional("ps", &Self::ps).Required("Cam", &Self::Cam);
    fields.Action("Enable3DCamera", &Self::Enable3DCamera).Action("Disable3DCamera", &Self::Disable3DCamera);
}

Ref<CameraScript> SpectatingCamera::Eyes() const {
    return gc ? gc->cameraScript : nullptr;
}

void SpectatingCamera::Start() {
    // Has to be found first, since the player and Eyes() below are both reached through it.
    if (!gc) gc = spectatingHud->gc ? spectatingHud->gc : Find<GameControllerScript>();
    if (!ps) ps = gc->player;
    if (!MainCamera) MainCamera = Eyes()->object.Get<Camera>();
    Eyes()->IgnoreCameraInputs = true;
    MainObject = CreateObject(std::string(kTarget));
    Cam->camera = MainCamera;
    Cam->target = MainObject;
    Cam->SetEnabled(!spectatingHud->FirstPerson);
    // Drops any finger motion left from before, which would otherwise turn the view in the first
    // frame.
    MobileTouchScript::xRotation = 0;
    MobileTouchScript::yRotation = 0;
}

float SpectatingCamera::OrbitTurn() const {
    const float delta = Time::UnscaledDelta();
    float turn = MobileTouchScript::xRotation * ps->mouseSensitivity;
    if (Input::IsHeld(Key::Mouse0) || Input::IsHeld(Key::Mouse1)) {
        // A drag is already the motion of this frame, so it is not scaled by time: 100 pixels at a
        // sensitivity of 1 turn 35 degrees. Keys and sticks are rates and are scaled: half a
        // second on an arrow turns 60.
        turn += Input::MouseMotion().x * kDragDegrees * ps->mouseSensitivity;
    }
    // Both arrows held together cancel out.
    const float keys = (Input::IsHeld(Key::RightArrow) ? 1.0f : 0.0f) - (Input::IsHeld(Key::LeftArrow) ? 1.0f : 0.0f);
    turn += keys * kTurnSpeed * delta;
    for (int pad = 0; pad < Gamepads::kCount; ++pad) turn += Gamepads::State(pad).rightStick.x * kTurnSpeed * delta;
    return turn;
}

void SpectatingCamera::Update() {
    if (gc->mouseLocked) gc->UnlockMouse();
    // The onlooker's keys and pad turn the view and pick the player; the pause and the chat steer as ever.
    if (!gc->gamePaused) Navigation::StandAside();
    // In first person the angle rests, so a return to third person starts from the same side.
    if (!spectatingHud->FirstPerson) spectatingHud->SpectatingAngle += OrbitTurn();
}

// Picks one of the caller's three heights. For the eye these are 0.8 over a pupil, 4.8 over the
// head teacher and 0.6 while he is flattened; without an NPC component he counts as upright.
float SpectatingCamera::FocusHeight(float pupil, float tovin, float flattened) const {
    if (!spectatingHud->WatchesTovin()) return pupil;
    const Ref<NPC> headTeacher = spectatingHud->focus->Get<NPC>();
    return headTeacher && headTeacher->FlattenDuration > 0 ? flattened : tovin;
}

void SpectatingCamera::LateUpdate() {
    const Ref<Object> focus = spectatingHud->focus;
    // With nobody in focus the camera stays where it was.
    if (!focus) return;
    MainCamera->clearance = kEyeClearance;
    if (spectatingHud->FirstPerson) {
        MainCamera->nearClip = kEyeNearClip;
        // Tested first, so the switch and its reset of the field of view happen on a change of
        // view and not in each frame.
        if (Cam->IsEnabled()) Disable3DCamera();
        constexpr float kPupilEye = 0.8f;
        constexpr float kTovinEye = 4.8f;
        constexpr float kFlatEye = 0.6f;
        MainCamera->object.SetPosition(focus->Position() + kUp * FocusHeight(kPupilEye, kTovinEye, kFlatEye));
        MainCamera->object.SetRotation(focus->Rotation());
        return;
    }
    MainCamera->nearClip = kOrbitNearClip;
    if (!Cam->IsEnabled()) Enable3DCamera();
    constexpr float kPupilTarget = 1;
    constexpr float kTovinTarget = 5;
    constexpr float kFlatTarget = 0.8f;
    // Only the target and the angle are set here; placing the camera is left to the orbit camera.
    MainObject->SetPosition(focus->Position() + kUp * FocusHeight(kPupilTarget, kTovinTarget, kFlatTarget));
    Cam->HorizontalAxis = spectatingHud->SpectatingAngle;
}

void SpectatingCamera::Enable3DCamera() {
    Cam->SetEnabled(true);
}

void SpectatingCamera::Disable3DCamera() {
    Cam->SetEnabled(false);
    MainCamera->fieldOfView = kFieldOfView;
}

void SpectatingCamera::OnDisable() {
    // Without both cameras there is nothing to hand back. The controller may be gone as well,
    // hence the separate test of Eyes() below.
    if (!Cam || !MainCamera) return;
    Disable3DCamera();
    if (const Ref<CameraScript> eyes = Eyes()) eyes->IgnoreCameraInputs = false;
}

}  // namespace zt
