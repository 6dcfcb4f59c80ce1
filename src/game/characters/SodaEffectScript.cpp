/*
 * Overrides a character's movement in two stages: trigger contacts store a velocity and arm
 * failSave, or link a peel, and Update then writes the result to the agent. A push is applied
 * after a slide and so wins over it; gum acts when neither is present. Pushes and slides share
 * failSave, so a touch of one also resets the time left to the other. The broom has its own
 * bookkeeping, which SweepScript feeds by raising stuckTimes.
 */
#include "game/characters/SodaEffectScript.h"

#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "game/characters/SweepScript.h"
#include "game/characters/TovinScript.h"
#include "game/characters/Wind.h"
#include "game/items/BANANAPEELAAAA.h"

namespace zt {
namespace {

const Registration<SodaEffectScript> registration{"SodaEffectScript"};

constexpr float kPushSeconds = 1;
constexpr float kSlideSeconds = 1.2f;
constexpr float kAtDestination = 1.6f;

// The shares of its own speed that are left to a character.
constexpr float kWhileGummed = 0.1f;
constexpr float kWhileSwept = 0.1f;
constexpr float kWhileWading = 0.6f;

constexpr float kLongestSweep = 15;
constexpr float kReleaseSeconds = 5;
constexpr int kMostSweeps = 5;
constexpr float kShortReleaseSeconds = 2;
constexpr float kSecondsToForgetSweeps = 3;

}  // namespace

void SodaEffectScript::Describe(Fields& fields) {
    using Self = SodaEffectScript;
    fields.State("inSoda", &Self::inSoda).State("onGum", &Self::onGum).State("freed", &Self::freed);
    fields.Action("Gummed", &Self::Gummed);
}

void SodaEffectScript::Awake() {
    agent = Get<NavAgent>();
}

void SodaEffectScript::Update() {
    if (BananaPeel) UpdateSlide();
    if (inSoda) {
        // Move takes a distance, hence the frame time; SetVelocity takes a velocity.
        AgentDestined ? agent->Move(otherVelocity * Time::Delta()) : agent->SetVelocity(otherVelocity);
    } else if (onGum && !BananaPeel) {
        agent->SetVelocity(OwnVelocity() * kWhileGummed);
    }
    if (!Time::CountDown(failSave)) inSoda = AgentDestined = false;
    UpdateBroomRelease();
}

void SodaEffectScript::OnTriggerStay(Collider& other) {
    if (other.object.tag == "SODA") {
        MeetSoda(other);
    } else if (other.Name() == "Davur Avave") {
        if (const auto broom = other.Get<SweepScript>()) MeetBroom(*broom);
    } else if (other.Name() == "Flood" && Name() != "Tovin") {
        Push(OwnVelocity() * kWhileWading);
    } else if (const auto peel = other.Get<BANANAPEELAAAA>()) {
        MeetPeel(*peel);
    } else if (const auto wind = other.Get<WindElement>(); wind && wind->isActive && Name() != "Ravozu Rivera") {
        Push(OwnVelocity() + wind->WindVelocity());
    }
}

void SodaEffectScript::OnTriggerExit(Collider& /*other*/) {
    // Leaving any trigger ends the push, but another one still touched sets inSoda again through
    // its next OnTriggerStay.
    inSoda = stucked = AgentDestined = false;
    if (!freed) stuckValue = 0;
}

void SodaEffectScript::Gummed() {
    onGum = true;
    Invoke(kGumSeconds, [this] { onGum = false; });
}

Vec3 SodaEffectScript::OwnVelocity() const {
    // Built from the speed setting, not from the agent's current velocity, which Update
    // overwrites: scaling that by kWhileGummed in each frame would shrink 20 to 2, then to 0.2.
    return object.Forward() * agent->speed;
}

void SodaEffectScript::Push(Vec3 velocity) {
    inSoda = true;
    otherVelocity = velocity;
    failSave = kPushSeconds;
}

void SodaEffectScript::MeetSoda(const Collider& spray) {
    Push(spray.Get<Rigidbody>()->velocity);
    if (Name() != "Tovin" && Name() != "NULL") return;
    // The destination is given the character's own height, so the 1.6 is measured on the level.
    if (Distance(Position(), WithY(agent->Destination(), Position().y)) <= kAtDestination) AgentDestined = true;
}

void SodaEffectScript::MeetBroom(const SweepScript& broom) {
    if (broom.OnPartyHavingFun || freed || stuckValue >= kLongestSweep) return;
    // A flattened broom takes along flattened characters alone. Get<NPC>() is used unchecked, so
    // this component has to sit beside an NPC.
    if (broom.IsFlatten() && !Get<NPC>()->IsFlatten()) return;
    Push(OwnVelocity() * kWhileSwept + broom.GetVelocity());
    stucked = true;
    freeTime = 0;
}

void SodaEffectScript::MeetPeel(BANANAPEELAAAA& peel) {
    BananaPeel = peel;
    failSave = kSlideSeconds;
    // The head teacher stands still between his bursts.
    const auto tovin = Get<TovinScript>();
    peel.Trip(object, tovin && Normalized(agent->Velocity()) == kZero ? tovin->PreviousVelocity : agent->Velocity());
}

void SodaEffectScript::UpdateSlide() {
    if (failSave > 0 && BananaPeel->IsSliding()) return agent->SetVelocity(BananaPeel->GetVelocity());
    std::exchange(BananaPeel, nullptr)->Unlink(object);
}

void SodaEffectScript::UpdateBroomRelease() {
    // After 15 seconds of holding, the character is let go, and MeetBroom refuses it until
    // stuckCooldown has climbed from 0 to 5.
    if (stuckValue >= kLongestSweep && !freed) {
        freed = true;
        inSoda = stucked = false;
    }
    if (freed) stuckCooldown += Time::Delta();
    if (stuckCooldown >= kReleaseSeconds) {
        freed = false;
        stuckValue = stuckCooldown = 0;
    }
    if (stucked) stuckValue += Time::Delta();

    if (!inSoda) freeTime += Time::Delta();
    if (freeTime >= kSecondsToForgetSweeps) {
        stuckTimes = 0;
    } else if (stuckTimes > kMostSweeps) {
        // Reached at the sixth catch. Each frame puts stuckCooldown back to 3 until freeTime
        // reaches 3 and clears stuckTimes; from there the cooldown needs 2 more seconds. The broom
        // thus stays off for 3 seconds without a push and about 2 after them.
        freed = true;
        stuckCooldown = kReleaseSeconds - kShortReleaseSeconds;
    }
}

}  // namespace zt
