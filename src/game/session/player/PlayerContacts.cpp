/*
 * Turns what the player's body touches into state that the movement and effects code reads.
 * Entering a trigger settles a meeting with the head teacher; staying in one renews places and
 * forces in each physics step; leaving one clears them. Characters and places are told apart by
 * object name, soda by its tag. A force also carries a timer, which ends it if the renewals stop.
 */
#include "engine/base/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "game/characters/DuzeriruScript.h"
#include "game/characters/NPC.h"
#include "game/characters/TovinScript.h"
#include "game/items/SodaSparyScript.h"
#include "game/modes/HideAndSeekGame.h"
#include "game/multiplayer/Client.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/session/Roles.h"
#include "game/session/RunRules.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/doors/DoorScript.h"
#include "game/session/player/CameraScript.h"
#include "game/session/player/Contacts.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

/// A robot hugs only while it drives faster than this.
constexpr float kHuggingSpeed = 5;
// Hold and TouchSoda refill the timer with this on each contact. PlayerScript::UpdateEffects
// counts it down and at zero drops every force, so a grip ends even if no exit is reported.
constexpr float kForceSeconds = 1;

bool IsOutdoors() {
    return Scenes::ActiveName() == "CampScene" || Scenes::ActiveName().starts_with("FarmScene");
}

void GiveApple(PlayerScript& player) {
    // Stored before the apple is used, so that SetBackTovinPriority can return to the priority he
    // had until then.
    player.tovin->tovinPriority = player.tovin->currentPriority;
    // From here on MeetTovin ignores him indoors, so one meeting does not cost a second apple.
    player.appleEat = true;
    player.gc->UseApple();
}

void CatchPlayer(PlayerScript& player, const NPC& tovin) {
    // In multiplayer the client reports the game over, and neither the camera nor GetCaught is
    // touched here.
    if (IsMultiplayer()) return MultiplayerManager::instance->client->GameOver();
    player.cameraScript->FitToCatcher(tovin);
    player.GetCaught();
}

/// A hider is safe while the head teacher counts. After that an apple still buys him off, even when his ruler has
/// broken, which only spares a hider without one.
void MeetTovinHiding(PlayerScript& player, const NPC& tovin, HideAndSeekGame& game, bool rulerBroken) {
    // The count is still running, so touching him has no effect yet.
    if (game.seekTimer > 0) return;
    if (game.hiderOrSeeker != "Hider") {
        Log::Info("Captured tovin!");
        return game.EndRound(false);
    }
    if (player.PlayerHasApple()) return GiveApple(player);
    if (!rulerBroken) CatchPlayer(player, tovin);
}

/// A seeker wins the round by touching the head teacher, unless the seeker is flattened and the head teacher is not.
void SeekerMeetsTovin(const PlayerScript& player, const NPC& tovin, HideAndSeekGame& game) {
    if (!player.IsFlat || tovin.IsFlatten()) game.EndRound(false);
}

// The order of the tests decides the outcome. The seeker comes before the flattened test, because
// a seeker may win by touching a flattened head teacher. Outdoors comes before the apple, which
// therefore cannot save the player there. Hide and seek has its own rules, and what remains is the
// usual game.
void MeetTovin(PlayerScript& player, const NPC& tovin) {
    const Ref<HideAndSeekGame> game = player.gc->HASManager;
    if (game && game->hiderOrSeeker == "Seeker") return SeekerMeetsTovin(player, tovin, *game);
    if (tovin.IsFlatten()) return;
    if (IsOutdoors()) return player.GetCaught();
    if (player.appleEat) return;
    const bool rulerBroken = player.tovin && player.tovin->IsAnimRulerBroken;
    if (game) return MeetTovinHiding(player, tovin, *game, rulerBroken);
    // The head teacher's own player cannot be caught, and a broken ruler spares the student
    // without using up an apple.
    if (PlaysTovin() || rulerBroken) return;
    player.PlayerHasApple() ? GiveApple(player) : CatchPlayer(player, tovin);
}

/// One more physics step in a character's grip.
void Hold(PlayerScript& player, bool& force, Ref<NPC>& holder, NPC& character) {
    force = true;
    holder = character;
    player.sweepingFailsave = kForceSeconds;
}

bool CanHug(const NPC& robot) {
    // Asked again in each physics step: a robot that slows to 5 or less stops renewing its hug,
    // which then runs out within `kForceSeconds` even if the two still touch.
    return !robot.IsFlatten() && Length(robot.MyAgent().Velocity()) > kHuggingSpeed;
}

// The flags set here are cleared in OnTriggerExit under the same names, so a renamed character has
// to change in both places.
void TouchCharacter(PlayerScript& player, NPC& character) {
    const std::string& name = character.Name();
    if (name == "Davur Avave" && !character.IsFlatten() && !character.OnPartyHavingFun) {
        Hold(player, player.sweeping, player.davurAvave, character);
    } else if (name == "1st Prize" && CanHug(character)) {
        Hold(player, player.hugging, player.firstPrize, character);
    } else if (name == "5th Prize" && CanHug(character)) {
        Hold(player, player.hugging1, player.fifthPrize, character);
    } else if (name == "Duzeriru") {
        character.Get<DuzeriruScript>()->Invite();
    }
}

void TouchSoda(PlayerScript& player, const SodaSparyScript& spray) {
    if (!player.AllowSodaPush || spray.FromSelf) return;
    player.pushed = true;
    // Kept level, since PlayerMove leaves height to UpdateGravity.
    player.PushedVelocity = WithY(spray.Velocity(), 0);
    player.sweepingFailsave = kForceSeconds;
}

}  // namespace

void PlayerScript::OnTriggerEnter(Collider& other) {
    if (other.Name() == "Tovin" && !gc->debugMode) MeetTovin(*this, *other.Get<NPC>());
    // OnTriggerExit has no entry for this one, so leaving the trap's trigger does not free the
    // player.
    if (other.Name() == "Trap" && !InSchool()) trapped = true;
}

void PlayerScript::OnTriggerStay(Collider& other) {
    const std::string& name = other.Name();
    if (name == "Vudi Detect" && Scenes::ActiveName() == "CampScene") detected = true;
    if (name == "Barn Collider") isInBarn = true;
    // The camp and farm places above are noted everywhere; the rest belongs to the school.
    if (!InSchool()) return;

    if (name == "Cafe Trigger") inCafe = true;
    if (name == "Flood") inFlood = true;
    // The cafe and the flood still count in debug mode, while the classroom, characters and soda
    // do not.
    if (gc->debugMode) return;
    if (name == "Zude Class") onClassroom = true;
    if (const auto character = other.Get<NPC>()) TouchCharacter(*this, *character);
    if (other.object.tag == "SODA") TouchSoda(*this, *other.Get<SodaSparyScript>());
}

void PlayerScript::OnTriggerExit(Collider& other) {
    static constexpr std::pair<std::string_view, bool PlayerScript::*> kStates[] = {
        {"Davur Avave", &PlayerScript::sweeping},   {"1st Prize", &PlayerScript::hugging},
        {"5th Prize", &PlayerScript::hugging1},     {"Cafe Trigger", &PlayerScript::inCafe},
        {"Zude Class", &PlayerScript::onClassroom}, {"Flood", &PlayerScript::inFlood},
        {"Vudi Detect", &PlayerScript::detected},   {"Barn Collider", &PlayerScript::isInBarn},
    };
    // Unlike OnTriggerStay, this does not ask for debug mode or the school, so a state that began
    // before debug mode was switched on still ends on leaving.
    for (const auto& [name, state] : kStates) {
        if (other.Name() == name) this->*state = false;
    }
    if (other.object.tag == "SODA") pushed = false;
    // The guilt lasts as long as the door stays locked: 15 seconds left give a guilt of 15. At
    // zero, ResetGuilt clears a guilt for "escape" and leaves a greater one of another kind alone.
    if (door && other.Name() == "Office Trigger") ResetGuilt("escape", std::max(door->lockTime, 0.0f));
}

void PlayerScript::PassThrough(Collider& other) const {
    // Collisions are ignored pair by pair, so each collider on the body needs its own call.
    for (const Ref<Collider>& own : object.GetAll<Collider>()) Physics::IgnoreCollision(*own, other);
}

void PlayerScript::SetBackTovinPriority() {
    tovin->currentPriority = tovin->tovinPriority;
}

bool PlayerScript::PlayerHasApple() const {
    return gc->HasItem(Item::Apple);
}

bool PlayerScript::PlayerHasPass() const {
    return gc->HasItem(Item::ClassPass);
}

}  // namespace zt
