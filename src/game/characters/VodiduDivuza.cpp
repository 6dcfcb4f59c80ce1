/*
 * Cycles a character through resting, flying to a random spot, blowing there and flying home. He
 * only picks the spot; the spot's own trigger notices his arrival and calls Blow, and also stops
 * him if he leaves it. Both sides read isBlowing, findingAreaToBlow and cc_Trigger, so these must
 * change together.
 */
#include "game/characters/VodiduDivuza.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/characters/Wind.h"
#include "game/core/CaptionExtensions.h"
#include "game/modes/Festoria.h"
#include "game/session/Roles.h"

namespace zt {
namespace {

const Registration<VodiduDivuza> registration{"VodiduDivuza"};
const Registration<CC_Trigger> spotRegistration{"CC_Trigger"};

// Rests are counted in half seconds.
constexpr float kRestPerSecond = 2;
constexpr float kRestAfterTrip = 15;
// The counter loses 2 a second, so this lasts 22.5 seconds, against 7.5 after a trip and 1 at the
// party.
constexpr float kRestAfterHalt = 45;
constexpr float kRestAtParty = 2;

constexpr float kStandingSpeed = 0.1f;
constexpr float kGivingUpSeconds = 1;
constexpr float kScrollPerSecond = 0.75f;

}  // namespace

void VodiduDivuza::Describe(Fields& fields) {
    using Self = VodiduDivuza;
    NPC::Describe(fields);
    fields.Required("VodiduDivuzaTriggers", &Self::VodiduDivuzaTriggers);
    fields.Required("blowing", &Self::blowing).Required("pah", &Self::pah);
    fields.State("cooldown", &Self::cooldown).State("timer", &Self::timer).State("isBlowing", &Self::isBlowing);
}

void VodiduDivuza::Awake() {
    NPC::Awake();
    audioSource = Get<AudioSource>();
    spawnArea = Position();
    if (IsMultiplayer()) object.SetActive(false);
}

void VodiduDivuza::Update() {
    // Nobody asked him to the party; it starts after he has woken.
    if (Festoria::Instance) return object.SetActive(false);
    NPC::Update();
    if (cooldown > 0) {
        cooldown -= kRestPerSecond * Time::Delta();
    } else if (isBlowing) {
        if (!Time::CountDown(timer)) {
            StopBlowing();
            FlyHome();
        }
    } else if (!findingAreaToBlow) {
        FindAreaToBlow();
    } else {
        // Only an unbroken second of standing still makes him give up; any movement starts the
        // count again.
        idleTime = Length(MyAgent().Velocity()) < kStandingSpeed ? idleTime + Time::Delta() : 0;
        if (idleTime >= kGivingUpSeconds) FlyHome();
    }
    Get<Animator>()->SetBool("blowing", isBlowing);
}

void VodiduDivuza::FindAreaToBlow() {
    if (AttendingParty) return StayAtParty();
    findingAreaToBlow = true;
    idleTime = 0;
    area = Random::PickRounded(VodiduDivuzaTriggers)->Position();
    SetTarget(area);
}

void VodiduDivuza::FleeTo(Vec3 point) {
    if (AttendingParty) return StayAtParty();
    findingAreaToBlow = false;
    // The rest begins as he sets out, so the flight home uses up part of it.
    cooldown = kRestAfterTrip;
    SetTarget(point);
}

void VodiduDivuza::StayAtParty() {
    // The short rest brings him back here about once a second for as long as he attends the party.
    cooldown = kRestAtParty;
    findingAreaToBlow = false;
    if (!OnPartyHavingFun) AttendParty();
}

void VodiduDivuza::Blow(CC_Trigger& spot) {
    cc_Trigger = spot;
    // While he is flat he goes through the motions without wind, and OnUnflatten turns it on if he
    // is still blowing.
    spot.WindManager->SetBlowing(!IsFlatten());
    timer = Random::Float(15, 30);
    isBlowing = true;
    findingAreaToBlow = false;
    audioSource->loop = true;
    audioSource->PlayClip(blowing);
}

void VodiduDivuza::StopBlowing() {
    isBlowing = false;
    timer = 0;
    // The references are tested because OnDisable also leads here, when the spot or its wind may
    // already be gone.
    if (cc_Trigger && cc_Trigger->WindManager) cc_Trigger->WindManager->SetBlowing(false);
    if (audioSource) audioSource->Stop();
}

void VodiduDivuza::Halt() {
    // If he is not blowing, neither his rest nor his sound is touched. Halting does not send him
    // home: he rests where he is.
    if (!isBlowing) return;
    StopBlowing();
    cooldown = kRestAfterHalt;
    PlayOneShotWC(*audioSource, pah);
}

void VodiduDivuza::OnDisable() {
    if (isBlowing) StopBlowing();
}

void VodiduDivuza::OnFlatten() {
    Halt();
}

void VodiduDivuza::OnUnflatten() {
    if (isBlowing) cc_Trigger->WindManager->SetBlowing(true);
}

void VodiduDivuza::OnPartyHaveToAttend() {
    Halt();
    AttendParty();
}

// A spot.

void CC_Trigger::Describe(Fields& fields) {
    fields.Required("WindManager", &CC_Trigger::WindManager);
}

void CC_Trigger::Awake() {
    // Inactive objects are included because he may have switched himself off in his own Awake.
    vodiduDivuza = Find<VodiduDivuza>(Inactive::Include);
    if (IsMultiplayer()) object.SetActive(false);
}

bool CC_Trigger::IsBlownAt() const {
    return vodiduDivuza && vodiduDivuza->isBlowing && vodiduDivuza->cc_Trigger == this;
}

void CC_Trigger::Update() {
    if (Festoria::Instance) return object.SetActive(false);
    // The streaks start from 0 at each new blow, and scroll 1.5 in two seconds.
    offset = IsBlownAt() ? offset + kScrollPerSecond * Time::Delta() : 0;
    if (offset > 0) WindManager->SetYOffset(offset);
}

/// Not only on entering: after a halt he may choose the spot that he is still at.
void CC_Trigger::OnTriggerStay(Collider& other) {
    const auto visitor = other.Get<VodiduDivuza>();
    if (!visitor || visitor != vodiduDivuza) return;
    // He may cross other spots on his way, so only the one whose position he picked takes him in.
    if (visitor->findingAreaToBlow && NearlyEqual(visitor->area, Position())) visitor->Blow(*this);
}

void CC_Trigger::OnTriggerExit(Collider& other) {
    if (!IsBlownAt() || other.Get<VodiduDivuza>() != vodiduDivuza) return;
    vodiduDivuza->Halt();
    // FlyHome replaces the long rest that Halt has just set with the shorter one of a trip.
    vodiduDivuza->FlyHome();
}

}  // namespace zt
