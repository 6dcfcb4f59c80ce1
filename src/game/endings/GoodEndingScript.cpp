/*
 * Runs an ending in three steps, each behind a flag that is set once. FixedUpdate waits for the
 * notebook to go, shuts the door and sets the friend walking (Phase2); Update starts the slow tune
 * when the door opens again (initEnding), then closes the lift behind the player (Phase3) and
 * starts CloseSequence. That routine does the rest, from the rising tune through the farewell
 * lines to loading "Starter", with UnlockCursors running beside it while the cursor is to be free.
 */
#include "game/endings/GoodEndingScript.h"

#include <array>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Cursor.h"
#include "engine/navigation/NavSurface.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AchievementManager.h"
#include "game/core/CaptionExtensions.h"
#include "game/core/CaptionItem.h"
#include "game/endings/EndingFriend.h"
#include "game/input/CursorControllerScript.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/doors/DoorScript.h"
#include "game/session/player/CameraScript.h"
#include "game/session/player/PlayerScript.h"
#include "game/session/school/NotebookScript.h"
#include "game/session/school/SchoolLights.h"

namespace zt {
namespace {

const Registration<GoodEndingScript> registration{"GoodEndingScript"};

/// Past this line the two of them are in the lift.
constexpr float kLiftFrom = -30;
constexpr float kSlowTune = 0.5f;
constexpr float kFastTune = 2.1f;
constexpr float kLiftPitch = 0.9f;
constexpr float kCameraBack = 4;

/// The last words of the school, each with the seconds it stays. Kept escaped, as the box resolves them.
struct Farewell {
    const char* text;
    float seconds;
};
constexpr std::array kFarewell{
    Farewell{"The lift hums. Your friend hums along, a little off key.", 5},
    Farewell{"Seven notebooks, one more, and not a single sum left\\nthat anybody wants from you.", 8},
    Farewell{"Somewhere below, a bell rings for a class\\nthat nobody will go to.", 7},
    Farewell{"The doors will open on the ground floor, on the yard,\\non the long way home.", 7},
    Farewell{"You passed. Class dismissed \\u2014 for good.", 8},
};

}  // namespace

void GoodEndingScript::Describe(Fields& fields) {
    using Self = GoodEndingScript;
    fields.Required("audioDevice", &Self::audioDevice)
        .Required("door", &Self::door)
        .Required("Surface", &Self::Surface);
    fields.Required("Notebook", &Self::Notebook).Required("Friend", &Self::Friend);
    fields.Required("ElevatorSource", &Self::ElevatorSource).Required("ElevatorClose", &Self::ElevatorClose);
    fields.Required("Elevator", &Self::Elevator).Required("p", &Self::p).Required("g", &Self::g);
    fields.Required("hudText", &Self::hudText).Required("hudScreen", &Self::hudScreen);
    fields.Optional("cursor", &Self::cursor).Optional("hotSpot", &Self::hotSpot);
    fields.State("initEnding", &Self::initEnding).State("Phase2", &Self::Phase2).State("Phase3", &Self::Phase3);
    fields.Action("PlayHappyMusic", &Self::PlayHappyMusic).Action("HideHudText", &Self::HideHudText);
}

void GoodEndingScript::Start() {
    hudText->color = kGrey;
    TakeOverWholly(kIndoorStart);
    // The school's tune would come back with the notebook, which opens no lesson here.
    gc->schoolMusic->mute = true;
    Cam = player->cameraScript;
    MobileControls = gc->MobileControls;
    // Switches off the Image component alone; ShowHudText and HideHudText still turn the whole
    // object on and off.
    hudScreen->Get<Image>()->SetEnabled(false);
    PlayOneShotWC(*audioDevice, gc->aud_Switch);
    Surface->Build();
}

void GoodEndingScript::FixedUpdate() {
    // Without the Phase2 test the door would be told to close again on every physics step after
    // the notebook is taken.
    if (Phase2 || Notebook->isUp) return;
    door->inside->SetMaterial(door->closed);
    door->CloseDoor();
    Phase2 = true;
    Friend->ActivateWalking();
}

void GoodEndingScript::Update() {
    // Written every frame, so whatever the player spends or regains is overwritten: no stamina
    // before the notebook is taken, full stamina after it.
    player->stamina = Phase2 ? 100 : 0;
    player->walkSpeed = 10;
    player->runSpeed = 16;
    // Phase2 has to be set already, so a door that stands open before the notebook is taken does
    // not start the tune.
    if (Phase2 && !initEnding && door->bDoorOpen) {
        initEnding = true;
        Atmosphere::Current().ambient = kGrey;
        audioDevice->pitch = kSlowTune;
        audioDevice->Play();
    }
    // The lift lies towards negative z: at -29 this still returns, at -30 the lift closes.
    if (!initEnding || player->Position().z > kLiftFrom || Phase3) return;
    Phase3 = true;
    Elevator->SetTrigger("close");
    ElevatorSource->pitch = kLiftPitch;
    PlayOneShotWC(*ElevatorSource, ElevatorClose);
    StartRoutine(CloseSequence());
}

Routine GoodEndingScript::CloseSequence() {
    co_await Seconds(0.4f);
    // The handle is kept so that this loop can be stopped before the cursor is locked further
    // down; left running, it would free the cursor again at the end of the frame.
    unlocking = StartRoutine(UnlockCursors());
    Atmosphere::Current().ambient = kBlack;
    if (gc->flashlight) gc->flashlight->object.SetActive(false);
    // The pitch climbs by 1 a second, so from 0.5 to 2.1 takes about 1.6 seconds. The cap makes it
    // land exactly on kFastTune, which ends the loop.
    while (audioDevice->pitch < kFastTune) {
        audioDevice->pitch = std::min(kFastTune, audioDevice->pitch + Time::Delta());
        co_await NextFrame();
    }
    Cursor::SetPicture("", hotSpot);
    co_await Seconds(1);

    if (MobileControls) MobileControls->SetActive(false);
    Cam->IgnoreCameraInputs = true;
    Object& view = Camera::Main()->object;
    // The view goes four units back along z from this object, and its present height is added to
    // the object's own.
    view.SetPosition(object.Position() + Vec3(0, view.Position().y, -kCameraBack));
    view.SetRotation(Quat{1, 0, 0, 0});
    unlocking.Stop();
    CursorControllerScript::LockCursor();
    p->SetActive(true);
    co_await Seconds(6);

    // The lines take 5 + 8 + 7 + 7 + 8 = 35 seconds together. Each stays until the next replaces
    // it, and HideHudText clears the last.
    for (const Farewell& line : kFarewell) {
        ShowHudText(line.text);
        co_await Seconds(line.seconds);
    }

    // This second loop is not stopped in the routine, so the cursor stays free through the closing
    // seconds.
    unlocking = StartRoutine(UnlockCursors());
    Cursor::SetPicture(cursor, hotSpot);
    HideHudText();
    p->SetActive(false);
    ElevatorSource->Stop();
    // The lift's source is used again for g, so pitch and volume are changed only after its own
    // sound has been stopped.
    ElevatorSource->pitch = kSlowTune;
    ElevatorSource->volume = 0.3f;
    ElevatorSource->PlayOneShot(g);
    co_await Seconds(3);
    AchievementManager::Earn(Achievements::SecretEnding);
    Scenes::Load("Starter");
}

Routine GoodEndingScript::UnlockCursors() {
    while (true) {
        // Waiting for the end of the frame gives this the last word over code that locks the
        // cursor during the frame's updates.
        co_await EndOfFrame();
        CursorControllerScript::UnlockCursor();
    }
}

void GoodEndingScript::ShowHudText(const std::string& text) {
    hudText->align = text.find("Bell Event") != std::string::npos ? Align::Top : Align::Center;
    hudText->text = UnescapeCaption(text);
    hudScreen->SetActive(true);
}

void GoodEndingScript::HideHudText() {
    hudScreen->SetActive(false);
    hudText->text.clear();
}

void GoodEndingScript::PlayHappyMusic() {
    audioDevice->Play();
}

}  // namespace zt
