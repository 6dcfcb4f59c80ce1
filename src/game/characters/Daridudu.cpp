/*
 * A trigger in each classroom tells the creature when a player comes or goes. On entry it is
 * placed at that room's blackboard, and if the halls are open Ambush starts its speech. Leaving
 * before the end calls the ambush off. Once the speech is over, freedom is set, the door is locked
 * and the noise is reported, and later entries and exits are ignored.
 */
#include "game/characters/Daridudu.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "game/characters/DrDivuro.h"
#include "game/characters/PrincipalScript.h"
#include "game/characters/TovinScript.h"
#include "game/core/CaptionExtensions.h"
#include "game/session/RunRules.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/doors/DoorScript.h"
#include "game/session/player/Contacts.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<Daridudu> creatureRegistration{"Daridudu"};
const Registration<DariduduTrigger> triggerRegistration{"DariduduTrigger"};

constexpr float kLockSeconds = 10;
constexpr float kLaughDelay = 1;
constexpr float kLaughSeconds = 15;
constexpr float kLaughPriority = 6;

}  // namespace

void Daridudu::Describe(Fields& fields) {
    fields.Required("gc", &Daridudu::gc).Required("aud", &Daridudu::aud).Required("anim", &Daridudu::anim);
    fields.Required("aud_spawn", &Daridudu::aud_spawn).Required("aud_laugh", &Daridudu::aud_laugh);
    fields.State("spawning", &Daridudu::spawning).State("freedom", &Daridudu::freedom);
}

void Daridudu::Update() {
    // Pauses the speech while time stands still. The laugh is not handled here, since spawning is
    // false by then.
    if (spawning) TimeRuns() ? aud->Resume() : aud->Pause();
}

void Daridudu::OnDisable() {
    // Stopping the routine does not clear this flag, and a flag left set would make
    // OnClassroomEntered refuse every later visit.
    spawning = false;
    StopAllRoutines();
}

void Daridudu::OnClassroomEntered(Vec3 position, const Quat& rotation, DoorScript& door) {
    if (freedom || spawning || !IsActiveAndEnabled()) return;
    object.SetPosition(position);
    object.SetRotation(rotation);
    anim->SetBool("Visible", true);
    // With the halls not open it is only seen on the board, and the ambush stays unused.
    if (gc->AreHallsOpen()) StartRoutine(Ambush(door));
}

void Daridudu::OnClassroomExit() {
    // After the ambush an exit must neither cut the laugh short nor hide the creature.
    if (freedom || !IsActiveAndEnabled()) return;
    spawning = false;
    aud->Stop();
    anim->SetBool("Visible", false);
    StopAllRoutines();
}

Routine Daridudu::Ambush(Ref<DoorScript> doorController) {
    spawning = true;
    PlayOneShotWC(*aud, aud_spawn);
    // An exit during this wait stops the routine here: nothing below runs, freedom stays false,
    // and the next entry can try again.
    co_await Seconds(aud_spawn->Length());

    spawning = false;
    freedom = true;
    doorController->LockDoor(kLockSeconds);
    RaiseAlarm();
    aud->Stop();
    aud->clip = aud_laugh;
    aud->loop = true;
    aud->PlayDelayed(kLaughDelay);
    anim->SetTrigger("Spawn");
    co_await Seconds(kLaughSeconds);
    // Ending the loop lets the current laugh play out instead of cutting it. It began a second
    // late, so it has been repeating for about 14 seconds.
    aud->loop = false;
}

void Daridudu::RaiseAlarm() const {
    // The board is too high up its wall for a route to end at.
    const Vec3 noise = WithY(Position(), gc->player->Position().y) - object.Forward();
    // The noise is placed at the player's height and a step against the creature's forward
    // direction.
    AlertTovin(*gc, noise, kLaughPriority);
    AlertDoctor(*gc, noise);
    if (gc->principalNPC) gc->principalNPC->Hear(noise, kLaughPriority, false);
}

void DariduduTrigger::Describe(Fields& fields) {
    using Self = DariduduTrigger;
    fields.Required("door", &Self::door).Required("dariduduPosition", &Self::dariduduPosition);
    fields.Optional("dariduduRotation", &Self::dariduduRotation);
}

void DariduduTrigger::Start() {
    // Inactive objects are included, so a creature that is switched off at the start is still
    // found. Without one, the trigger does nothing.
    daridudu = Find<Daridudu>(Inactive::Include);
}

void DariduduTrigger::OnTriggerEnter(Collider& other) {
    if (!daridudu || !IsPlayer(other)) return;
    const PlayerScript& player = *other.Get<PlayerScript>();
    // Checked only on entry: a player who loses this protection inside is not noticed until they
    // come in again.
    if (player.isInvisible || player.NoFacultyAlert > 0) return;
    // Both offsets are relative to this object, so they turn with the classroom.
    const Quat rotation = object.Rotation() * FromEuler(dariduduRotation);
    daridudu->OnClassroomEntered(object.ToWorld(dariduduPosition), rotation, *door);
}

void DariduduTrigger::OnTriggerExit(Collider& other) {
    if (daridudu && IsPlayer(other)) daridudu->OnClassroomExit();
}

}  // namespace zt
