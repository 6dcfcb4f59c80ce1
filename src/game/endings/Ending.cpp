/*
 * Holds the steps by which endings take the run from the game controller. Awake finds the
 * controller and the player, and has to run first, since the other steps use both unchecked. Seize
 * is common to the three ways of taking over, which add the hiding of the HUD, Settle, or both.
 * The remaining helpers are called by the endings that need them.
 */
#include "game/endings/Ending.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "game/core/AchievementManager.h"
#include "game/events/FogScript.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/player/Contacts.h"
#include "game/session/player/PlayerScript.h"
#include "game/session/school/SchoolLights.h"

namespace zt {

const Registration<EndingPassage> endingPassage{"EndingPassage"};
const Registration<LoggedOnAs> loggedOnAs{"LoggedOnAs"};

/// Long enough to read the sign that greets the player; the card for the last exit waits that long.
constexpr float kGreetingSeconds = 4;

void Ending::Awake() {
    gc = Find<GameControllerScript>();
    player = gc->player;
}

void Ending::TakeOver(Vec3 start) {
    Seize(start);
    player->SetHudOff();
}

void Ending::TakeOverWholly(Vec3 start) {
    TakeOver(start);
    Settle();
}

void Ending::TakeOverLeavingHud(Vec3 start) {
    Seize(start);
    Settle();
}

void Ending::Seize(Vec3 start) {
    AchievementManager::HoldCards(kGreetingSeconds);
    Camera::Main()->fieldOfView = 60;
    player->SetPosition(start);
    gc->SetAllCharacters(false);
    // Muting outlasts the stop, so a sound started on this source later stays silent too.
    gc->audioDevice->mute = true;
    gc->audioDevice->Stop();
    gc->StopNoise();
    // The controller may have no fog event, hence the check; the fog itself is switched off either
    // way.
    if (const auto fog = gc->Get<FogScript>()) fog->stopFog = true;
    Atmosphere::Current().fog = false;
}

void Ending::Settle() {
    player->Face(180);
    gc->EnableExitMode(false);
    for (int slot = 0; slot < kSlotCount; ++slot) gc->LoseItem(slot);
    Atmosphere::Current().fogDensity = 0;
}

void Ending::LeaveSchool() {
    gc->schoolMusic->Stop();
    if (const Ref<Daylight> sky = Find<Daylight>()) sky->Stop();
    if (const Ref<Object> school = FindObject("Environment")) school->SetActive(false);
}

void Ending::HoldToWalk(float speed) {
    // Both values are simply overwritten, so this has to be repeated each frame to undo any
    // stamina regained in between.
    player->stamina = 0;
    player->walkSpeed = speed;
}

void Ending::HideTouchControls() {
    // The controls may be absent, in which case there is nothing to hide.
    if (gc->MobileControls) gc->MobileControls->SetActive(false);
}

void EndingPassage::Describe(Fields& fields) {
    fields.Required("onEnter", &EndingPassage::onEnter);
}

void EndingPassage::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) onEnter.Raise();
}

void LoggedOnAs::Start() {
    // TakeOver without Settle leaves the slots filled and the player's facing unchanged. Exit mode
    // is then switched on, where Settle would have switched it off.
    TakeOver(kIndoorStart);
    gc->EnableExitMode();
}

}  // namespace zt
