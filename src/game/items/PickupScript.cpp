/*
 * Lets the player take an item by pressing on it, and works out from the object's name what it is.
 * A pickup in a locker first follows the door; then a press within reach leads to the taking,
 * where the game controller accepts or refuses the item. Only an accepted item vanishes and may be
 * reported to the other players. All pickups share one frame number, which limits a press to a
 * single attempt.
 */
#include "game/items/PickupScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/multiplayer/ClientSend.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/session/Roles.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/doors/OpenLockerScript.h"
#include "game/session/hud/HudScreenTextScript.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<PickupScript> registration{"PickupScript"};

constexpr float kReach = 10;
/// A locker's open time once its door has swung clear, so that the press that opens it takes nothing.
constexpr float kLockerClearTime = 2.85f;
constexpr std::string_view kDoctorsHammer = "Pickup_HammerDivuro";

/// One press takes one item, even if that uncovers another.
int frameOfLastTake = -1;

void RefuseDoctorsHammer(const GameControllerScript& gc) {
    gc.audioDevice->PlayOneShot(gc.aud_ErrorMaybe);
    ShowNotice(
        1, "CANNOT CARRY <color=grey>Dr.</color><color=yellow> Divuro's</color> <color=grey>Hammer</color> THIS MODE");
}

}  // namespace

void PickupScript::Describe(Fields& fields) {
    fields.Optional("lockerScript", &PickupScript::lockerScript);
}

void PickupScript::Start() {
    gc = Find<GameControllerScript>();
}

void PickupScript::Update() {
    if (lockerScript) FollowLocker();
    if (PlaysTovin() || gc->player->IsFlat || !aim.Pressed(kReach)) return;
    // `exchange` stores this frame's number and hands back the old one, so the first pickup in a
    // frame goes ahead and a second finds the frame already used. A refused attempt uses up the
    // press as well.
    if (std::exchange(frameOfLastTake, Time::FrameCount()) != Time::FrameCount()) Take();
}

/// In a shut locker it can be neither seen nor aimed at.
void PickupScript::FollowLocker() const {
    object.Child(0).SetActive(lockerScript->bDoorOpen);
    Get<Collider>()->SetEnabled(lockerScript->bDoorOpen && lockerScript->openTime <= kLockerClearTime);
}

void PickupScript::Take() {
    const bool isDoctorsHammer = Name().starts_with(kDoctorsHammer);
    if (isDoctorsHammer && IsMultiplayer()) return RefuseDoctorsHammer(*gc);

    const std::optional<Item> item = isDoctorsHammer ? Item::Hammer : Contents();
    // Written for ordinary items too, so that they clear what an earlier hammer set.
    gc->IsGoingToCarryDRRHammer = isDoctorsHammer;
    // The pickup stays in place when its name yields no item or the controller refuses it.
    if (!item || !gc->CollectItem(*item, Position())) return;
    object.SetActive(false);
    if (IsMultiplayer()) TellOtherPlayers();
}

std::optional<Item> PickupScript::Contents() const {
    // Drawn anew at each attempt, so a present that was refused may hold something else at the
    // next press.
    if (Name() == "Pickup_Present") return ItemFromId(Random::Rounded(IdOf(Item::EnergyBar), IdOf(Item::Hammer)));
    if (Name().starts_with(InfoOf(Item::Quarter).objectName)) return Item::Quarter;
    return ItemFromObjectName(Name());
}

void PickupScript::TellOtherPlayers() const {
    // A quarter with a longer name is one that each player has a copy of.
    const std::string_view quarter = InfoOf(Item::Quarter).objectName;
    const bool isOwnQuarter = Name().starts_with(quarter) && Name() != quarter;
    if (isOwnQuarter || MultiplayerManager::instance->CurrentSettings.AllowPerPlayerPickups) return;
    ClientSend::SendActionToOtherPlayer(format("item:{}:{}", ClientSend::VectorText(Position()), Name()));
}

// `Contents` goes by the name, so renaming is what changes the item. Inactive children are
// searched too, since a shut locker switches off the pickup's first child.
void TurnPickupInto(Object& pickup, Item item) {
    pickup.SetName(std::string(InfoOf(item).objectName));
    pickup.GetInChildren<Sprite>(Inactive::Include)->SetImage(PictureOf(item));
}

}  // namespace zt
