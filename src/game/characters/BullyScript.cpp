/*
 * Update waits, puts the bully in a hallway and sends him away when his patience ends, but only
 * where RunsTheSchool holds. FixedUpdate taunts a player he can see and marks him guilty, and the
 * trigger callbacks either let the player through or take an item. Reset ends a stay and sets the
 * next wait. Moves and sounds go through MoveTo and PlayOneShot, which also pass them to the other
 * players.
 */
#include "game/characters/BullyScript.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/characters/AILocationSelectorScript.h"
#include "game/characters/NPC.h"
#include "game/core/CaptionExtensions.h"
#include "game/core/CaptionsManager.h"
#include "game/multiplayer/ClientSend.h"
#include "game/session/Roles.h"
#include "game/session/RunRules.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/player/Contacts.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<BullyScript> registration{"BullyScript"};

constexpr float kHeightAboveFloor = 5;
constexpr float kEyeHeight = 4;
/// He taunts a player who is nearer than this, and never turns up so near.
constexpr float kTauntRange = 20;
constexpr float kPatienceSeconds = 180;
constexpr float kCaptionSeconds = 4;
constexpr float kFlatPitchGain = 0.75f;
constexpr int kMostDraws = 64;

float DrawWait() {
    return Random::Float(60, 120);
}

}  // namespace

void BullyScript::Describe(Fields& fields) {
    using Self = BullyScript;
    fields.Required("gc", &Self::gc).Required("bullyRenderer", &Self::bullyRenderer).Required("Wall", &Self::Wall);
    fields.Required("aud_Taunts", &Self::aud_Taunts).Required("aud_Thanks", &Self::aud_Thanks);
    fields.Required("aud_Denied", &Self::aud_Denied).Required("aud_Bored", &Self::aud_Bored);
    fields.State("active", &Self::active).State("spoken", &Self::spoken).State("inDetention", &Self::inDetention);
    fields.State("waitTime", &Self::waitTime).State("activeTime", &Self::activeTime).State("guilt", &Self::guilt);
    fields.State("FlattenDuration", &Self::FlattenDuration);
    fields.Action("Reset", &Self::Reset).Action("SetFlatDuration", &Self::SetFlatDuration);
}

void BullyScript::Awake() {
    audioDevice = Get<AudioSource>();
    waitTime = DrawWait();
}

void BullyScript::Update() {
    if (RunsTheSchool()) UpdateStay();
    Time::CountDown(guilt);
    if (Time::RunsOut(FlattenDuration)) ShowFlat(false);
    // The wall is off while the timer runs. OnTriggerStay sets it back to one second at each
    // contact, so the wall returns about a second after the last.
    Wall->SetActive(!Time::CountDown(TemporaryWallDisable));
    Get<Animator>()->SetBool("talking", audioDevice->IsPlaying());
}

void BullyScript::UpdateStay() {
    // In detention the wait is infinite, so he cannot turn up until EndDetention replaces it.
    if (!Time::CountDown(waitTime) && !active) Activate();
    if (!active) return;
    activeTime += Time::Delta();
    if (activeTime < kPatienceSeconds) return;
    PlayOneShot(aud_Bored);
    Reset();
}

void BullyScript::Activate() {
    const auto wanderer = Find<AILocationSelectorScript>();
    // The number of draws is limited because the player may be near every hallway point. Each draw
    // also moves the wanderer's object. If none is far enough away, he waits another 60 to 120
    // seconds.
    for (int draw = 0; wanderer && draw < kMostDraws; ++draw) {
        const Vec3 place = wanderer->GetNewTargetHallway() + kUp * kHeightAboveFloor;
        if (Distance(place, gc->player->Position()) < kTauntRange) continue;
        active = true;
        return MoveTo(place);
    }
    waitTime = DrawWait();
}

void BullyScript::Reset() {
    // Only the height changes; he sinks straight down from where he stood.
    MoveTo(WithY(Position(), kRestingHeight));
    active = spoken = false;
    activeTime = 0;
    waitTime = inDetention ? kInfinity : DrawWait();
}

void BullyScript::EndDetention() {
    // The flag is cleared before Reset reads it, or the new wait would be infinite again. A second
    // call does nothing.
    if (std::exchange(inDetention, false)) Reset();
}

void BullyScript::MoveTo(Vec3 position) {
    object.SetPosition(position);
    if (!PlaysTovin()) ClientSend::SendActionToOtherPlayer("bully:" + ClientSend::VectorText(position));
}

void BullyScript::FixedUpdate() {
    const PlayerScript& player = *gc->player;
    if (!active || player.NoFacultyAlert > 0 || Distance(Position(), player.Position()) > kTauntRange) return;
    if (!NPC::HasLineOfSight(Position() + kUp * kEyeHeight, player)) return;
    // The exchange runs only when he is visible, so the one taunt of a stay is kept until he can
    // be seen.
    if (bullyRenderer->IsVisible() && !std::exchange(spoken, true)) PlayOneShot(Random::PickRounded(aud_Taunts));
    // Refilled at each step while he sees the player, so it lasts about a second after he loses
    // sight.
    if (RunsTheSchool()) guilt = 1;
}

void BullyScript::OnTriggerEnter(Collider& other) {
    // This runs first so that a player who may pass has already opened the wall, and the check
    // below then takes nothing.
    OnTriggerStay(other);
    if (IsSolidPlayer(other) && TemporaryWallDisable <= 0) TakeToll();
}

void BullyScript::OnTriggerStay(Collider& other) {
    if (IsSolidPlayer(other) && (gc->player->NoFacultyAlert > 0 || IsFlatten())) TemporaryWallDisable = 1;
}

void BullyScript::TakeToll() {
    // With every slot empty the loop below would never end. He refuses and stays where he is.
    if (std::ranges::count(gc->item, Item::Nothing) == kSlotCount) return PlayOneShot(aud_Denied);
    int slot = 0;
    do {
        slot = Random::Rounded(0, kSlotCount - 1);
    } while (gc->item.at(slot) == Item::Nothing);
    gc->LoseItem(slot);
    PlayOneShot(Random::PickRounded(aud_Thanks));
    Reset();
}

bool BullyScript::IsFlatten() const {
    // A flat player does not count: when both are flat, the wall still blocks.
    return FlattenDuration > 0 && !gc->player->IsFlat;
}

void BullyScript::SetFlatDuration(float Duration) {
    FlattenDuration = Duration;
    ShowFlat(Duration > 0);
}

void BullyScript::ShowFlat(bool flat) const {
    bullyRenderer->object.SetLocalScale({1, flat ? 0.5f : 1, 1});
    // The pitch follows the speed of time: at a TimeSpeed of 1 it is 1.75 while flat and 1
    // otherwise.
    audioDevice->pitch = TimeSpeed() + (flat ? kFlatPitchGain : 0);
}

void BullyScript::PlayOneShot(const ClipRef& clip) {
    if (PlaysTovin()) return;
    PlayOneShotWC(*audioDevice, clip);
    // The clip is captured by value because the reference may not outlive this call.
    Invoke(kCaptionSeconds, [this, clip] {
        if (gc->CM) gc->CM->DeleteOneShotCaption(object, clip->Name());
    });
    ClientSend::PlaySoundClip(Name(), clip->Name());
}

}  // namespace zt
