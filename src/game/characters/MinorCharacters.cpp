/*
 * Keeps simple characters on the move and gives two of them a reaction to the player. Stroller
 * picks a new route once the last one has ended, with coolDown spacing out the picks. AgentTest
 * puts a chase in front of that loop and uses the same timer to hold it off, while
 * GoldenTovinScript adds a random outcome when the player touches it.
 */
#include "game/characters/MinorCharacters.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "game/characters/TovinScript.h"
#include "game/session/Floors.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/player/Contacts.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<GoldenTovinScript> goldenRegistration{"GoldenTovinScript"};
const Registration<AgentTest> chaserRegistration{"AgentTest"};
const Registration<Guy> guyRegistration{"Guy"};

constexpr float kBetrayalChance = 0.5f;
constexpr float kThrowChance = 0.25f;
constexpr float kThrowDistance = 20;

}  // namespace

void Stroller::Start() {
    Wander();
}

void Stroller::Update() {
    NPC::Update();
    Time::CountDown(coolDown);
}

void Stroller::FixedUpdate() {
    // A character that has just been given a route is still slow enough to count as standing. The
    // second set by Wander gives it time to get going before another route is drawn.
    if (coolDown <= 0 && IsStanding() && !AttendingParty) Wander();
}

void Stroller::Wander() {
    WanderAround();
    coolDown = 1;
}

void GoldenTovinScript::Describe(Fields& fields) {
    NPC::Describe(fields);
    fields.Required("aud_Teleport", &GoldenTovinScript::aud_Teleport);
}

void GoldenTovinScript::OnPartyHaveToAttend() {
    AttendParty();
    coolDown = 1;
}

void GoldenTovinScript::OnTriggerEnter(Collider& other) {
    const Ref<TovinScript> tovin = GameManager->tovinScrpt;
    if (!IsSolidPlayer(other) || AttendingParty || !tovin || !tovin->IsActiveAndEnabled()) return;
    // One draw settles both outcomes, so they exclude each other: 0.1 throws the player, 0.3 does
    // nothing, 0.7 tells Tovin where the player is.
    const float luck = Random::Float(0, 1);
    if (luck >= 1 - kBetrayalChance) tovin->Hear(Player().Position(), kFaintNoise);
    if (luck <= kThrowChance) ThrowPlayerBefore(tovin->object);
}

void GoldenTovinScript::ThrowPlayerBefore(const Object& tovin) const {
    const Vec3 ahead = WithY(tovin.Position(), 0) + tovin.Forward() * kThrowDistance;
    // If no mesh edge is found, the point ahead of him is used as it is.
    Player().SetPosition(Navigation::NearestEdge(ahead).value_or(ahead) + kUp * kStandingHeight);
    Get<AudioSource>()->PlayOneShot(aud_Teleport);
}

void AgentTest::Describe(Fields& fields) {
    NPC::Describe(fields);
    fields.State("db", &AgentTest::db);
}

void AgentTest::FixedUpdate() {
    db = HasLineOfSight(Position(), Player());
    if (!db) return Stroller::FixedUpdate();
    SetTarget(Player().Position());
    // Renewed on every step with the player in view. After losing sight it still heads for the
    // last place seen, and wanders only when it stands and this second is over.
    coolDown = 1;
}

}  // namespace zt
