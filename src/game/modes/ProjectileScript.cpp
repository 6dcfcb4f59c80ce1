/*
 * An object the player picks up by touch, carries in front of the camera and throws, and which
 * returns to its place after a set time. `pickedUp` and `Thrown` are never both set, and with
 * neither set it waits to be taken. The player's `heldObject` is shared by all projectiles, so
 * only one is carried at a time.
 */
#include "game/modes/ProjectileScript.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/input/InteractScript.h"
#include "game/items/PickupAnimationScript.h"
#include "game/items/SodaSparyScript.h"
#include "game/modes/ProjectileSpawner.h"
#include "game/session/RunRules.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/player/CameraScript.h"
#include "game/session/player/Contacts.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<ProjectileScript> registration{"ProjectileScript"};

constexpr float kHoldDistance = 3;
constexpr float kHoldDrop = 2;

}  // namespace

void ProjectileScript::Describe(Fields& fields) {
    using Self = ProjectileScript;
    fields.State("pickedUp", &Self::pickedUp).State("Thrown", &Self::Thrown);
    fields.State("TimeBeforeReset", &Self::TimeBeforeReset);
}

void ProjectileScript::Start() {
    rb = Get<Rigidbody>();
    player = Find<PlayerScript>();
    cm = player->cameraScript;
    Spary = Get<SodaSparyScript>();
    Spary->SetEnabled(false);
    // With no end to the spray's own life, `TimeBeforeReset` decides when a throw is over.
    Spary->lifeSpan = kInfinity;
    const Vec3 here = Position();
    InitPoint = {here.x, ProjectileSpawner::kStandingHeight, here.z};
}

// Tested for as long as the player stays in the trigger, so one who arrives with full hands takes
// it once they are free.
void ProjectileScript::OnTriggerStay(Collider& other) {
    if (!IsPlayer(other) || pickedUp || Thrown || player->heldObject) return;
    player->heldObject = pickedUp = true;
    player->gc->itemText->text = DisplayName();
}

void ProjectileScript::LateUpdate() {
    if (!pickedUp || Thrown) return;
    const Object& body = player->object;
    // Three units ahead of the body and two below it; a negative look-behind value puts it at the
    // player's back.
    object.SetPosition(body.Position() + body.Forward() * (kHoldDistance * cm->GetLookBehindValue()) - kUp * kHoldDrop);
    object.SetRotation(cm->object.Rotation());
}

void ProjectileScript::Update() {
    // Throwing comes first, so the countdown already starts in the frame of the throw.
    if (pickedUp && InteractScript::isInteracting && TimeRuns()) Throw();
    if (Thrown && !Time::CountDown(TimeBeforeReset)) Reset();
}

void ProjectileScript::Throw() {
    TimeBeforeReset = kResetSeconds;
    pickedUp = false;
    Thrown = true;
    Bob(false);
    player->heldObject = false;
    player->gc->itemText->text = "Nothing";
    Spary->SetEnabled(true);
    Spary->speed = kThrowSpeed;
}

// Leaves `heldObject` alone: `Throw` has released it, and the player may be carrying another by
// now.
void ProjectileScript::Reset() {
    pickedUp = Thrown = false;
    Spary->SetEnabled(false);
    Spary->lifeSpan = kInfinity;
    Bob(true);
    rb->velocity = Vec3(0);
    object.SetPosition(InitPoint);
    object.SetRotation(kNoRotation);
}

void ProjectileScript::Bob(bool on) const {
    for (const Ref<PickupAnimationScript>& bob : object.GetAllInChildren<PickupAnimationScript>(Inactive::Include)) {
        bob->SetEnabled(on);
    }
}

std::string ProjectileScript::DisplayName() const {
    // "Chair_2" shows as "Chair"; a name without an underscore is shown whole, as `find` then
    // returns `npos`.
    return Name().substr(0, Name().find('_'));
}

}  // namespace zt
