/*
 * Two triggers follow the doctor and his hammer. The stand hands it to him when he wants it and
 * takes it back when he returns it. The room counts troubled returns in Times, raised both when he
 * enters with the hammer and when he finds the player inside, and locks the door for longer as the
 * count grows.
 */
#include "game/characters/Clinic.h"

#include "engine/scene/Registry.h"
#include "game/characters/DrDivuro.h"
#include "game/characters/PrincipalScript.h"
#include "game/core/CaptionExtensions.h"
#include "game/session/Roles.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/doors/DoorScript.h"
#include "game/session/player/Contacts.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<ClinicHammerTrigger> standRegistration{"ClinicHammerTrigger"};
const Registration<ClinicRoom> roomRegistration{"ClinicRoom"};

/// The first returns are only warnings.
constexpr int kWarnings = 2;
constexpr int kMostCountedThefts = 3;
constexpr int kMostCountedIntrusions = 5;
constexpr float kLockSecondsPerReturn = 300;

/// None for anyone else, a clone of his included.
Ref<DrDivuro> DoctorOf(const Collider& other) {
    return other.Name() == "Doctor Divuro" ? other.Get<DrDivuro>() : nullptr;
}

}  // namespace

void ClinicHammerTrigger::Describe(Fields& fields) {
    fields.Required("gc", &ClinicHammerTrigger::gc).Required("Hammer", &ClinicHammerTrigger::Hammer);
}

void ClinicHammerTrigger::GiveHammerBack() const {
    Hammer->SetActive(true);
}

void ClinicHammerTrigger::OnTriggerStay(Collider& other) {
    const Ref<DrDivuro> doctor = DoctorOf(other);
    if (!doctor) return;
    if (doctor->WantsTheHammer) {
        // The player's hammer is taken and the pickup hidden before the doctor carries his, so
        // neither stays within reach.
        if (gc->HasHammer()) gc->LoseItem(gc->CurrentHammerSlot);
        gc->MagicallyTeleportTheHammerBack();
        Hammer->SetActive(false);
        doctor->CarryHammer();
    } else if (doctor->ReturningHammer) {
        GiveHammerBack();
        doctor->PutBackHammer();
    }
}

void ClinicRoom::Describe(Fields& fields) {
    using Self = ClinicRoom;
    fields.Required("gc", &Self::gc).Required("Door", &Self::Door).Required("FacultyTrigger", &Self::FacultyTrigger);
    fields.State("IsPlayerInside", &Self::IsPlayerInside).State("Times", &Self::Times);
}

/// He hurries only with a hammer that was stolen.
void ClinicRoom::OnTriggerEnter(Collider& other) {
    const Ref<DrDivuro> doctor = DoctorOf(other);
    // With the player inside, the return is left to OnTriggerStay.
    if (!doctor || IsMultiplayer() || IsPlayerInside) return;
    if (!doctor->ReturningHammer || doctor->Angry || doctor->HasSlowRotation) return;
    CountReturn(kMostCountedThefts);
    // Counting from 0, the first return locks nothing, the second locks for 600 seconds, and the
    // third and later ones for 900.
    if (Times >= kWarnings) Door->LockDoor(static_cast<float>(Times) * kLockSecondsPerReturn);
}

void ClinicRoom::OnTriggerStay(Collider& other) {
    if (IsMultiplayer()) return;
    if (IsSolidPlayer(other)) IsPlayerInside = true;
    const Ref<DrDivuro> doctor = DoctorOf(other);
    if (!doctor || !doctor->ReturningHammer || !IsPlayerInside) return;
    // A player who is flat or has NoFacultyAlert left is passed over, but the check repeats during
    // contact, so they can be caught when that ends.
    if (!gc->player->IsFlat && gc->player->NoFacultyAlert <= 0) CatchIntruder(*doctor);
}

void ClinicRoom::OnTriggerExit(Collider& other) {
    if (IsPlayer(other)) IsPlayerInside = false;
}

void ClinicRoom::CatchIntruder(DrDivuro& doctor) {
    doctor.GetInstantAngry();
    CountReturn(kMostCountedIntrusions);
    // The first catch only angers him. The second adds the whistle, which calls the principal. The
    // third also locks the door for 300 seconds, and the fifth for 900.
    if (Times < kWarnings) return;
    PlayOneShotWC(*doctor.Get<AudioSource>(), gc->aud_Whistle);
    if (gc->principalNPC) gc->principalNPC->Hear(gc->player->Position(), PrincipalScript::kWhistlePriority, true);
    if (Times > kWarnings) Door->LockDoor(static_cast<float>(Times - kWarnings) * kLockSecondsPerReturn);
}

void ClinicRoom::CountReturn(int most) {
    // The limit stops the growth but never lowers the count: after five catches, a return through
    // OnTriggerEnter leaves 5 and locks for 1500 seconds.
    if (Times < most) ++Times;
    FacultyTrigger->SetActive(true);
}

}  // namespace zt
