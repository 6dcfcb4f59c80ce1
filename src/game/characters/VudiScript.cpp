/*
 * Runs a shy figure's stare-and-chase cycle and the hall zones that steer him while he is calm.
 * FixedUpdate decides whether he is being watched, Update turns that into seconds of anger, and
 * passing Patience makes him angry. From then on Rage chases the player each frame until a touch
 * leads to Catch, which moves the player and counts towards calming him. Movement, run-ups and
 * touch catches happen only where RunsTheSchool holds; sound and picture also follow elsewhere.
 * The zones share his target and forceShowTime, and leave him alone while he is angry or at a
 * party.
 */
#include "game/characters/VudiScript.h"

#include "engine/navigation/NavAgent.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "game/core/CaptionExtensions.h"
#include "game/multiplayer/ClientSend.h"
#include "game/session/Floors.h"
#include "game/session/Roles.h"
#include "game/session/RunRules.h"
#include "game/session/controller/CheatScript.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/player/Contacts.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<VudiScript> registration{"VudiScript"};
const Registration<VudiTriggerScript> zoneRegistration{"VudiTriggerScript"};

constexpr float kEyeHeight = 2;
constexpr float kAcceleration = 60;
/// He hides from a player who is nearer than this.
constexpr float kShyDistance = 60;
constexpr float kNearDestination = 20;
constexpr float kFleeingShowSeconds = 3;
/// The catch that finds this count calms him.
constexpr int kCatchesToCalm = 6;

// He catches only by running into the player, so now and then he takes a new run-up.
constexpr float kRunUpSeconds = 15;
constexpr float kRunUpDistance = 10;

// With the default TovinPosition of 5, 1.64, 125 this puts the player 45 units short of Tovin
// along z.
constexpr Vec3 kPlayerAfterCatch{5, 4, 80};

bool AtCamp() {
    return Scenes::ActiveName() == "CampScene";
}

}  // namespace

// TovinPosition is optional because the header gives it a default. The calm speed and picture are
// not listed, since Awake takes them from the object itself.
void VudiScript::Describe(Fields& fields) {
    using Self = VudiScript;
    NPC::Describe(fields);
    fields.Required("sprite", &Self::sprite).Required("spriteImage", &Self::spriteImage);
    fields.Required("angrySprite", &Self::angrySprite).Optional("TovinPosition", &Self::TovinPosition);
    fields.Required("aud_Intro", &Self::aud_Intro).Required("aud_Loop", &Self::aud_Loop);
    fields.State("gettingAngry", &Self::gettingAngry).State("anger", &Self::anger).State("angry", &Self::angry);
    fields.State("disabledCount", &Self::disabledCount).State("forceShowTime", &Self::forceShowTime);
    fields.Action("BecomeInstantAngry", &Self::BecomeInstantAngry).Action("BecomeHappy", &Self::BecomeHappy);
}

// Must run before any anger: the speed and picture found here are what BecomeHappy_NoEvent puts
// back.
void VudiScript::Awake() {
    NPC::Awake();
    currentSpeed = Speed();
    audioDevice = Get<AudioSource>();
    normalSprite = spriteImage->GetImage();
    sprite->SetActive(PlaysTovin());
}

// Being watched.

void VudiScript::FixedUpdate() {
    // At camp one detection is enough. The method then returns before the watching test, so
    // nothing below clears the flag, and anger keeps building until he snaps.
    if (AtCamp() && Player().detected && !angry) gettingAngry = true;
    if (!InSchool()) return;
    gettingAngry = IsWatched() && !IsFlatten() && !PlaysTovin();

    if (!angry || !RunsTheSchool()) return;
    capturingTime += Time::Delta();
    if (capturingTime < kRunUpSeconds) return;
    // The timer restarts whether or not a place is found, so a run-up without a free point is
    // tried again only 15 seconds later.
    capturingTime = 0;
    // Facing along z at z = 50, he aims for z = 40 and is put on the nearest walkable point within
    // 10 units of it. From there he can enter the player's collider anew.
    const Vec3 behind = Position() - object.Forward() * kRunUpDistance;
    if (const auto place = Navigation::NearestPoint(behind, kRunUpDistance)) MyAgent().Warp(*place);
}

bool VudiScript::IsWatched() const {
    // While the figure is switched off a stare does not count, so hiding also lets his anger
    // drain.
    return sprite->IsActiveSelf() && Player().NoFacultyAlert <= 0 && spriteImage->IsVisible() && SeesPlayer(kEyeHeight);
}

bool VudiScript::HasEveryNotebook() const {
    return GameManager->notebooks >= GameManager->maxNotebooks;
}

/// Seconds of staring that he bears.
float VudiScript::Patience() const {
    constexpr int kUsualNotebooks = 7;
    // The order of the cases matters. A full set in school gives 1 second even where RunsTheSchool
    // is false; otherwise such a machine gets infinity, which finite anger never reaches. In
    // school, 6 notebooks give 20 seconds, while 7 of a larger maximum give infinity.
    if (InSchool() && HasEveryNotebook()) return 1;
    if (!RunsTheSchool()) return kInfinity;
    if (AtCamp()) return 10;
    return InSchool() && GameManager->notebooks < kUsualNotebooks ? 20 : kInfinity;
}

void VudiScript::Update() {
    NPC::Update();
    // The party branch returns early, so anger and forceShowTime stand still until it is over.
    if (RunsTheSchool() && AttendingParty) {
        sprite->SetActive(true);
        if (!OnPartyHavingFun) AttendParty();
        return;
    }
    Time::CountDown(forceShowTime);
    UpdateAnger();
    // Visibility comes after UpdateAnger, so he appears in the very frame he snaps.
    sprite->SetActive(angry || PlaysTovin() || ShowsHimself());
    if (angry) Rage();

    const bool endIsNear = GameManager->notebooks == 5 || GameManager->notebooks == 6;
    // Refilled every frame at 5 or 6 notebooks, so he stays in sight throughout, and for about a
    // second after the count moves on.
    if (endIsNear && RunsTheSchool()) forceShowTime = 1.1f;
}

void VudiScript::UpdateAnger() {
    if (gettingAngry) {
        anger += Time::Delta();
    } else {
        Time::CountDown(anger);
    }
    // Staring can go on adding up during the chase. Without the test on angry it would start the
    // anger afresh, resetting his speed and catch count.
    if (!angry && anger >= Patience()) BecomeInstantAngry();
}

bool VudiScript::ShowsHimself() const {
    if (forceShowTime > 0 || AtCamp()) return true;
    const bool isFar = Distance(Position(), Player().Position()) >= kShyDistance;
    // Without a locally run chase, being within 1 unit of MP_Position takes the place of having
    // arrived.
    if (!RunsTheSchool()) return isFar && Distance(Position(), MP_Position) <= 1;
    const bool isThere = Distance(Position(), MyAgent().Destination()) <= kNearDestination;
    // Arrived means within 20 units of his destination. With the player 50 units away he still
    // hides, unless the player's current collider is a trigger; at exactly 60 he shows himself.
    return isThere && (isFar || Player().currentCollider->IsTrigger());
}

// Moods.

void VudiScript::BecomeInstantAngry() {
    MP_Angry();
    ClientSend::SendActionToOtherPlayer("vudi.summon");
}

void VudiScript::MP_Angry() {
    // A second summons first passes through the calm state, so speed, catch count and sound start
    // over instead of carrying on from the last chase.
    if (angry) BecomeHappy_NoEvent();
    angry = true;
    sprite->SetActive(true);
    spriteImage->SetImage(angrySprite);
    PlayOneShotWC(*audioDevice, aud_Intro);
}

void VudiScript::BecomeHappy() {
    if (IsMainPlayer()) ClientSend::SendActionToOtherPlayer("vudi.happy");
    BecomeHappy_NoEvent();
}

void VudiScript::BecomeHappy_NoEvent() {
    angry = false;
    anger = 0;
    disabledCount = 0;
    SetSpeed(currentSpeed);
    spriteImage->SetImage(normalSprite);
    audioDevice->Stop();
}

// Flattening calms him, except when an exit has been reached and Tovin is above floor 1; then he
// stays angry.
void VudiScript::OnFlatten() {
    const Ref<Object> tovin = GameManager->tovin;
    const bool tovinIsStranded = GameManager->exitsReached > 0 && tovin && FloorOf(tovin->Position().y) > 1;
    if (!tovinIsStranded) BecomeHappy();
}

// The chase.

void VudiScript::Rage() {
    // The intro is played on the same device, so the loop waits until that has fallen silent.
    if (!audioDevice->IsPlaying()) {
        audioDevice->loop = true;
        audioDevice->PlayClip(aud_Loop);
    }
    if (!RunsTheSchool()) return;
    // The gain adds up over frames: after 2 seconds he is 120 units faster. Only
    // BecomeHappy_NoEvent takes it back.
    SetSpeed(Speed() + kAcceleration * Time::Delta());
    TargetPlayer();
}

void VudiScript::TargetPlayer() {
    if (!IsMainPlayer() || !GameManager->IsSpectating()) return SetTarget(Player().Position());
    // There is nobody here to run down, so the catch comes at once, and only once.
    if (!HasEveryNotebook()) disabledCount = kCatchesToCalm;
    // A flattened Vudi cannot catch, so this is tried again on the next frame of rage.
    if (!IsFlatten()) Catch();
}

void VudiScript::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other) && angry && !IsFlatten() && RunsTheSchool()) Catch();
}

void VudiScript::Catch() {
    if (InSchool()) CarryOffInSchool();
    if (AtCamp()) CarryOffAtCamp();
    disabled = true;
    capturingTime = 0;

    if (!HasEveryNotebook() && !AtCamp()) {
        // Tested before the increment. From 0, six catches raise the count to 6, and the seventh
        // finds it there and calms him.
        if (disabledCount >= kCatchesToCalm) BecomeHappy();
        ++disabledCount;
    } else if (InSchool() && GameManager->vudi == &object) {
        GameManager->cheatingConsole->SetCharacterState(CheatScript::kVudi, false);
    } else {
        object.SetActive(false);
    }
}

void VudiScript::CarryOffInSchool() const {
    if (!GameManager->IsSpectating()) Player().SetPosition(kPlayerAfterCatch);
    if (!IsTovinHuman()) WarpTovin(TovinPosition);
    // The place is written out and equals the default TovinPosition, so the two have to be changed
    // together.
    ClientSend::SendActionToOtherPlayer("teleport:5,1.64,125:vudi");
    // The yaw is worked out from the player's position, so this has to follow the move above.
    Player().Face(YawOf(TovinPosition - Player().Position()));
}

void VudiScript::CarryOffAtCamp() const {
    constexpr Vec3 kPlayerPlace{0.01999986f, 0, -10.31f};
    constexpr Vec3 kTovinPlace{0, 0, 6.29f};
    constexpr float kSkyExposure = 0.38f;
    // Only x and z are replaced; the player and Tovin each keep their own height.
    Player().SetPosition(WithY(kPlayerPlace, Player().Position().y));
    if (GameManager->tovin) WarpTovin(WithY(kTovinPlace, GameManager->tovin->Position().y));
    Player().Face(YawOf(kTovinPlace - kPlayerPlace));
    Atmosphere::Current().skyExposure = kSkyExposure;
    Atmosphere::Current().fog = false;
}

// Does nothing when Tovin is absent, has no agent, or his agent is disabled.
void VudiScript::WarpTovin(Vec3 place) const {
    const Ref<NavAgent> tovinAgent = GameManager->tovin ? GameManager->tovin->Get<NavAgent>() : nullptr;
    if (tovinAgent && tovinAgent->IsActiveAndEnabled()) tovinAgent->Warp(place);
}

// A zone.

void VudiTriggerScript::Describe(Fields& fields) {
    using Self = VudiTriggerScript;
    fields.Required("vudi", &Self::vudi)
        .Required("goTarget", &Self::goTarget)
        .Required("fleeTarget", &Self::fleeTarget);
}

bool VudiTriggerScript::Heeds(const Collider& other) const {
    // Rage sets a new target every frame, so a zone that answered during the chase would fight
    // with it over where he goes.
    return IsPlayer(other) && vudi && vudi->IsActiveAndEnabled() && !vudi->angry && !vudi->AttendingParty;
}

void VudiTriggerScript::OnTriggerEnter(Collider& other) {
    if (Heeds(other)) vudi->SetTarget(goTarget->Position());
}

void VudiTriggerScript::OnTriggerExit(Collider& other) {
    if (!Heeds(other)) return;
    vudi->SetTarget(fleeTarget->Position());
    // On the way he is usually too far from his destination for ShowsHimself, so these seconds let
    // the player see him flee.
    vudi->forceShowTime = kFleeingShowSeconds;
}

}  // namespace zt
