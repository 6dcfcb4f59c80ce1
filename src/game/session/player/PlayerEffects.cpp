/*
 * Runs the player's temporary states: guilt, rope, boots, gum, flattening, slides and the hidden
 * HUD. UpdateEffects counts down the ones kept as plain timers and ends them at zero, while gum,
 * flattening and the hidden HUD are routines that run beside it. Movement reads the resulting
 * flags and speeds, and contacts refill some of the timers.
 */
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "game/characters/DuzeriruScript.h"
#include "game/core/CaptionExtensions.h"
#include "game/core/InputManager.h"
#include "game/items/BANANAPEELAAAA.h"
#include "game/multiplayer/ClientSend.h"
#include "game/session/Roles.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/player/CameraScript.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

constexpr float kBootsSeconds = 60;
constexpr float kSlideFailsafeSeconds = 1.2f;
constexpr float kGumSlowing = 7;
constexpr Vec3 kFlatEyeDrop{0, -3, 0};

// Adds to the speeds instead of setting them, so overlapping changes undo cleanly in any order:
// two gums take 14, and each gives back its own 7.
void ChangeSpeeds(PlayerScript& player, float change) {
    player.walkSpeed += change;
    player.runSpeed += change;
    player.playerSpeed = player.walkSpeed;
}

Routine WearGum(Ref<PlayerScript> player, float seconds) {
    player->gumScreen->SetActive(true);
    ChangeSpeeds(*player, -kGumSlowing);
    while (!player->cutGum && Time::CountDown(seconds)) co_await NextFrame();
    // Cleared on the way out, or the next gum would count as cut at once.
    player->cutGum = false;
    ChangeSpeeds(*player, kGumSlowing);
    player->gumScreen->SetActive(false);
}

Routine LieFlat(Ref<PlayerScript> player) {
    player->IsFlat = true;
    // With the default offset the eye goes from 1 above the body's origin to 2 below it. The same
    // amount is added back later, so other changes made to the offset meanwhile survive.
    player->cameraScript->offset += kFlatEyeDrop;
    while (Time::CountDown(player->FlatDuration)) co_await NextFrame();
    player->cameraScript->offset -= kFlatEyeDrop;
    player->IsFlat = false;
}

/// The log window, which shares the flag, stays as it is.
void ShutCheatPanel(GameControllerScript& gc) {
    gc.cheatConsole->SetActive(false);
    gc.cheatConsoleActive = gc.onConsole;
}

Routine KeepHudOff(Ref<PlayerScript> player) {
    for (;;) {
        // Waits for the end of the frame so that whatever was switched on during it is off again
        // before the next. The loop has no end of its own; it lasts until the routine is stopped.
        co_await EndOfFrame();
        GameControllerScript& gc = *player->gc;
        if (gc.noclipEnabled) gc.SetNoclip(false);
        ShutCheatPanel(gc);
        gc.hud->SetActive(false);
        player->jumpRopeScreen->SetActive(false);
        if (gc.map) gc.map->SetActive(false);
    }
}

}  // namespace

// The greater guilt wins: running, at 0.1, does not replace an escape with 15 seconds left, but an
// equal or greater amount does. An amount of zero with the current type is a pardon and clears it
// early. While the type is "sneaking", nothing changes it here.
void PlayerScript::ResetGuilt(std::string_view type, float amount) {
    if (PlaysTovin() || guiltType == "sneaking") return;
    const bool isPardon = amount == 0 && type == guiltType;
    if (amount < guilt && !isPardon) return;
    guilt = amount;
    guiltType = type;
}

void PlayerScript::GuiltCheck() {
    Time::CountDown(guilt);
}

void PlayerScript::UpdateEffects() {
    // Strolling further than the walking speed from the last landing place ends the game. The
    // floor of 1 matters when gum has lowered that speed.
    if (jumpRope && Distance(Position(), frozenPosition) > std::max(walkSpeed, 1.0f)) DeactivateJumpRope(false);
    if (!Time::CountDown(sweepingFailsave)) sweeping = hugging = hugging1 = pushed = false;
    if (!Time::CountDown(bananaFailsave) && SlidingOnBananaPeel) EndSlide();
    // Called in every frame without boots too; the exchange in DeactivateBoots lets BootsOff run
    // just once per pair.
    if (!Time::CountDown(bigBootsTime)) DeactivateBoots();

    const bool wearsNametag = Time::CountDown(NoFacultyAlert);
    FacultyNametagObject->SetActive(wearsNametag);
    FacultyNametagIcon->SetActive(wearsNametag);
    // Rounded up, so 4.2 shows as 5s and the last moments as 1s, not 0s.
    if (wearsNametag) FacultyNametagDuration->text = format("{}s", CeilToInt(NoFacultyAlert));
}

void PlayerScript::ActivateJumpRope() {
    jumpRopeScreen->SetActive(true);
    jumpRope = true;
    frozenPosition = Position();
}

void PlayerScript::DeactivateJumpRope(bool cut) {
    // Tests the flag before it is cleared below, so that the others hear of the end only if a game
    // was going on.
    if (jumpRope && IsCrowdedRoom()) {
        ClientSend::EndJumpropeEvent(cut);
        if (duzeriru) duzeriru->playCool = DuzeriruScript::kSecondsBetweenGames;
    }
    jumpRopeScreen->SetActive(false);
    jumpRope = false;
}

void PlayerScript::ActivateBoots() {
    bigBootsTime = kBootsSeconds;
    bootsActive = true;
}

void PlayerScript::DeactivateBoots() {
    if (std::exchange(bootsActive, false)) gc->BootsOff();
}

void PlayerScript::Gummed(float duration, ClipRef splat) {
    PlayOneShotWC(*gc->audioDevice, splat);
    StartRoutine(WearGum(*this, duration));
}

void PlayerScript::SetFlatDuration(float seconds) {
    FlatDuration = seconds;
    // While the player already lies flat, only the time left changes, to a longer or shorter one.
    // A second routine would lower the eye twice.
    if (!flattening.IsRunning()) flattening = StartRoutine(LieFlat(*this));
}

void PlayerScript::Fliparoo() {
    // Movement reads this flag to mirror turning and strafing, and the camera to reverse the
    // pitch.
    flipped = true;
    cameraScript->ChangeCamera(1, 0);
}

void PlayerScript::IsNearbyABanana(BANANAPEELAAAA& peel) {
    if (peel.ReturnNone()) return;
    SlidingOnBananaPeel = true;
    BananaPeel = peel;
    bananaFailsave = kSlideFailsafeSeconds;
    peel.Trip(object, moveDirection);
}

void PlayerScript::EndSlide() {
    // The peel is told before the reference goes. PlayerMove may also end a slide whose peel is
    // gone, hence the test.
    if (BananaPeel) BananaPeel->Unlink(object);
    BananaPeel = nullptr;
    SlidingOnBananaPeel = false;
}

void PlayerScript::SetHudOff() {
    hudOff = StartRoutine(KeepHudOff(*this));
}

Routine PlayerScript::CheatingOff(std::string reason) {
    for (;;) {
        co_await EndOfFrame();
        if (!gc->cheatConsole->IsActiveSelf()) continue;
        InputManager::DisplayEvent(reason, 5, &EventMessage::Disappear);
        // Closing the panel in the same pass keeps the message to one for each time it is opened.
        ShutCheatPanel(*gc);
    }
}

}  // namespace zt
