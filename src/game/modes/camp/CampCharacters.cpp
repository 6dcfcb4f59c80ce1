/*
 * Drives three characters around the camp's fire and sticks. The tree creeps after the player on a
 * navigation agent whose speed is switched between zero and its own value, and empties the
 * player's sticks on touch. Another waits out a random countdown, then drains the fire's timer
 * until someone bumps into him. The third alternates strolls with gathering trips, carries what
 * she finds until the player clicks her, and sets no new course while the second is blowing.
 */
#include "game/modes/camp/CampCharacters.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/core/CaptionExtensions.h"
#include "game/modes/camp/CampPieces.h"
#include "game/modes/camp/CampingScript.h"
#include "game/modes/camp/FireScript.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<BullyTreeScript> bullyTree{"BullyTreeScript"};
const Registration<VodiduDivuzaCampingScript> ravozuCamping{"VodiduDivuzaCampingScript"};
const Registration<DuzeriruCamp> duzeriruCamp{"DuzeriruCamp"};

constexpr float kEyeHeight = 2;
/// While he blows, the fire burns this much more a second, four times its own pace in all.
constexpr float kBlowBurn = 3;
constexpr float kDuzeriruSpeed = 15;
constexpr float kWanderReach = 90;
constexpr float kGatherReach = 4.5f;
constexpr float kNoSticksWait = 30;
constexpr float kAfterGatherWait = 2;
constexpr float kRopeWait = 15;
constexpr float kRopeStepAside = 10;
/// She speaks up on a wander only now and then.
constexpr float kChattiness = 0.74f;

bool IsPlayerOrCharacter(const Collider& other) {
    return other.object.tag == "Player" || other.object.tag == "NPC";
}

}  // namespace

void BullyTreeScript::Describe(Fields& fields) {
    using Self = BullyTreeScript;
    fields.Required("cs", &Self::cs).Required("player", &Self::player).Required("agent", &Self::agent);
    fields.Required("bullyRenderer", &Self::bullyRenderer).Required("audioDevice", &Self::audioDevice);
    fields.Required("giveSticks", &Self::giveSticks).Optional("reactTime", &Self::reactTime);
    fields.Required("bullyStartingPosition1", &Self::bullyStartingPosition1);
    fields.Required("bullyStartingPosition2", &Self::bullyStartingPosition2);
    fields.Required("bullyStartingPosition3", &Self::bullyStartingPosition3);
    fields.Required("bullyStartingPosition4", &Self::bullyStartingPosition4);
    fields.State("coolDown", &Self::coolDown).State("lookingAt", &Self::lookingAt).State("revealed", &Self::revealed);
}

void BullyTreeScript::Start() {
    coolDown = kDormantSeconds;
    // Read before the speed is zeroed below, since FixedUpdate restores this value once the
    // cooldown is over.
    agentSpeed = agent->speed;
    WarpToStart();
    agent->speed = 0;
}

void BullyTreeScript::WarpToStart() {
    // A rounded draw: the first and the last point come up half as often as the middle two.
    const std::array points{bullyStartingPosition1, bullyStartingPosition2, bullyStartingPosition3,
                            bullyStartingPosition4};
    // The draw is rounded to an index from 0 to 3: 0.4 gives 0, 0.6 and 1.4 give 1, and 2.6 gives
    // 3.
    bullyStartingPosition = points.at(RoundToInt(Random::Float(0, 3)));
    agent->Warp(bullyStartingPosition->Position());
}

// The destination follows the player even during the cooldown; it is the zero speed that keeps him
// in place then. Child 0 is shown only once the cooldown is over.
void BullyTreeScript::Update() {
    Time::CountDown(coolDown);
    if (agent->IsEnabled()) agent->SetDestination(player->Position());
    object.Child(0).SetActive(coolDown <= 0);
}

// Casts a ray from eye height, parallel to the line from him to the player. The first thing it
// meets on the two layers must be the player, so a wall in between hides him.
bool BullyTreeScript::InSight() const {
    const Vec3 eye = Position() + Vec3{0, kEyeHeight, 0};
    const std::optional<RayHit> hit =
        Physics::Raycast({eye, player->Position() - Position()},
                         {.mask = LayerMask::Of({Layer::Default, Layer::Ground}), .triggers = Triggers::Ignore});
    return hit && hit->object->Name() == "Player";
}

// He is stopped only if the way to the player is clear and his renderer is visible as well. When
// either ends, the next step gives him his speed back. During the cooldown nothing here restores
// it, so the zero from Start or Reveal lasts.
void BullyTreeScript::FixedUpdate() {
    if (InSight() && bullyRenderer->IsVisible() && !revealed) {
        lookingAt = true;
        StartRoutine(Sighted());
    } else if (!revealed && coolDown <= 0) {
        lookingAt = false;
        agent->speed = agentSpeed;
    }
}

// He moves on for reactTime seconds after being seen, 0.6 unless the scene says otherwise, and
// only then freezes.
Routine BullyTreeScript::Sighted() {
    for (float waited = 0; waited < reactTime; waited += Time::Delta()) co_await EndOfFrame();
    agent->speed = 0;
}

void BullyTreeScript::OnTriggerEnter(Collider& other) {
    if (other.object.Name() != "Player" || revealed || cs->sticks < 1 || coolDown > 0) return;
    revealed = true;
    // Ends any Sighted still waiting, so that none outlives the theft.
    StopAllRoutines();
    Reveal();
}

// Takes all the sticks and moves off to a starting point for 60 to 90 seconds. The revealed flag
// is up only until this returns; after that it is coolDown that keeps him from striking again.
void BullyTreeScript::Reveal() {
    constexpr float kShortestRest = 60, kLongestRest = 90;
    agent->speed = 0;
    cs->clearSticks();
    PlayOneShotWC(*audioDevice, giveSticks);
    coolDown = Random::Float(kShortestRest, kLongestRest);
    WarpToStart();
    revealed = false;
}

void VodiduDivuzaCampingScript::Describe(Fields& fields) {
    using Self = VodiduDivuzaCampingScript;
    fields.Required("audioDevice", &Self::audioDevice).Required("blow", &Self::blow).Required("pah", &Self::pah);
    fields.Required("sprite", &Self::sprite).Required("fire", &Self::fire);
    fields.State("timeToBlowTime", &Self::timeToBlowTime).State("blowing", &Self::blowing);
}

void VodiduDivuzaCampingScript::Start() {
    StartRoutine(CountDown());
}

// One wait of 20 to 100 seconds, then the blowing starts. StopBlowing starts this routine anew,
// with a new draw.
Routine VodiduDivuzaCampingScript::CountDown() {
    constexpr float kSoonest = 20, kLatest = 100;
    timeToBlowTime = Random::Float(kSoonest, kLatest);
    while (timeToBlowTime > 0) {
        co_await EndOfFrame();
        // Time stands still for him while someone is in his trigger, so he cannot start blowing
        // with a visitor beside him.
        if (!someoneInside) timeToBlowTime -= Time::Delta();
    }
    sprite->SetActive(true);
    blowing = true;
    audioDevice->loop = true;
    audioDevice->PlayClip(blow);
}

void VodiduDivuzaCampingScript::Update() {
    if (!blowing) return;
    if (fire->fireDied) {
        sprite->SetActive(false);
        // Only the looping ends, so the sound in progress plays out. The blowing flag stays up,
        // and no new countdown starts from here.
        audioDevice->loop = false;
    } else {
        // This comes on top of the fire's own pace: a frame of 0.02 seconds takes 0.06 more off
        // the timer.
        fire->timer -= kBlowBurn * Time::Delta();
    }
}

// The first contact while he blows stops him. If the visitor stays, the next call marks the place
// as occupied, which holds the new countdown until he leaves.
void VodiduDivuzaCampingScript::OnTriggerStay(Collider& other) {
    if (!IsPlayerOrCharacter(other)) return;
    if (blowing) {
        StopBlowing();
    } else {
        someoneInside = true;
    }
}

// One flag serves all visitors: if one of two leaves it drops, and the next stay call of the other
// raises it again.
void VodiduDivuzaCampingScript::OnTriggerExit(Collider& other) {
    if (IsPlayerOrCharacter(other) && !blowing) someoneInside = false;
}

void VodiduDivuzaCampingScript::StopBlowing() {
    blowing = false;
    sprite->SetActive(false);
    audioDevice->Stop();
    // CountDown turned looping on for the blowing; it is taken back here and set again next time.
    audioDevice->loop = false;
    PlayOneShotWC(*audioDevice, pah);
    StartRoutine(CountDown());
}

void DuzeriruCamp::Describe(Fields& fields) {
    NPC::Describe(fields);
    using Self = DuzeriruCamp;
    fields.Required("aud_Random", &Self::aud_Random).Required("stickSprite", &Self::stickSprite);
    fields.State("sticks", &Self::sticks).State("playCool", &Self::playCool).State("coolDown", &Self::coolDown);
    fields.State("collectingSticks", &Self::collectingSticks);
}

void DuzeriruCamp::Start() {
    agent = Get<NavAgent>();
    audioDevice = Get<AudioSource>();
    ps = Find<PlayerScript>();
    ravozu = Find<VodiduDivuzaCampingScript>();
    playCool = kAfterGatherWait;
    Wander();
}

// Sets the next course: to a random stick on the ground when a gathering trip is due or under way,
// else to a point on the line she faces. Returning early leaves coolDown spent, so FixedUpdate
// asks again on its next step. With no sticks about, that next call finds playCool at 30 and takes
// a stroll instead.
void DuzeriruCamp::Wander() {
    if (ravozu && ravozu->blowing) return;
    Vec3 target = Position();
    if (playCool <= 0 || collectingSticks) {
        collectingSticks = true;
        const Refs<WoodPickupScript> lying = FindAll<WoodPickupScript>();
        if (lying.empty()) {
            playCool = kNoSticksWait;
            collectingSticks = false;
            return;
        }
        target = Random::Pick(lying)->Position();
    } else {
        // The draw has either sign: -30 sends her 30 units ahead, and 30 sends her 30 units back.
        target = Position() - object.Forward() * Random::Float(-kWanderReach, kWanderReach);
    }
    SetTarget(target);
    agent->speed = kDuzeriruSpeed;
    // The first course after a jump rope is silent and leaves coolDown spent, so the following
    // step sets another one.
    if (!stop1) {
        audVal = RoundToInt(Random::Float(0, 1));
        // A draw above 0.74 comes up about one time in four. Both indices, 0 and 1, can be drawn,
        // so aud_Random needs at least two clips.
        if (!audioDevice->IsPlaying() && Random::Float(0, 1) > kChattiness) {
            PlayOneShotWC(*audioDevice, aud_Random.at(audVal));
        }
        coolDown = 1;
    }
    stop1 = false;
}

void DuzeriruCamp::Update() {
    NPC::Update();
    stickSprite->SetActive(sticks > 0);
    Time::CountDown(coolDown);
    if (!collectingSticks && playCool >= 0) playCool -= Time::Delta();

    // Presses are ignored while time is stopped or she carries nothing. All her sticks are handed
    // over at once.
    if (sticks > 0 && Time::Scale() != 0 && aim.Pressed(kReach)) {
        PlayOneShotWC(*audioDevice, aud_Random.at(1));
        Find<CampingScript>()->AddSticks(sticks);
        sticks = 0;
    }
    if (collectingSticks) GatherNearbySticks();
}

// Takes every stick within 4.5 units, not only the one she was heading for. The trip ends with the
// first one taken; if another hand got her target, she stays in gathering mode and Wander picks a
// new one.
void DuzeriruCamp::GatherNearbySticks() {
    for (const Ref<WoodPickupScript>& stick : FindAll<WoodPickupScript>()) {
        if (Distance(stick->Position(), Position()) > kGatherReach) continue;
        playCool = kAfterGatherWait;
        collectingSticks = false;
        // Destroying takes effect only at the end of the frame, so the stick is switched off at
        // once.
        stick->object.SetActive(false);
        Destroy(stick->object);
        ++sticks;
    }
}

void DuzeriruCamp::FixedUpdate() {
    if (ps->jumpRope) {
        // The exchange lets her step back 10 units only once per rope, though this runs on each
        // physics step.
        if (!std::exchange(jumpRopeStarted, true)) agent->Warp(Position() - object.Forward() * kRopeStepAside);
        agent->speed = 0;
        // Renewed on each step of the rope, so a new gathering trip waits 15 seconds from its end.
        // Her speed comes back with the next course.
        playCool = kRopeWait;
        stop1 = true;
        return;
    }
    if (coolDown <= 0) Wander();
    jumpRopeStarted = false;
}

}  // namespace zt
