/*
 * Flies a wad of gum and turns its first valid touch into an effect. Update renews the velocity
 * and counts down the life span, while the trigger callbacks either change how the wad is carried
 * or lead to a hit that ends in Spend. A hit on the player is applied here and then announced; a
 * hit on a character is decided only where that character is driven. StickTo also leaves a blob,
 * which follows the character by itself until its time is up.
 */
#include "game/characters/GumScript.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/characters/NPC.h"
#include "game/characters/SodaEffectScript.h"
#include "game/characters/ZurizScript.h"
#include "game/multiplayer/Client.h"
#include "game/multiplayer/ClientSend.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/session/Floors.h"
#include "game/session/Roles.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/player/Contacts.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<GumScript> gumRegistration{"GumScript"};
const Registration<NPCGumScript> blobRegistration{"NPCGumScript"};

/// In multiplayer a player is stuck as long as a character.
constexpr float kLonePlayerSeconds = 5;

}  // namespace

void GumScript::Describe(Fields& fields) {
    fields.Optional("speed", &GumScript::speed).Required("NPCGummed", &GumScript::NPCGummed);
    fields.Required("Splat", &GumScript::Splat);
}

void GumScript::Awake() {
    Fly();
}

void GumScript::Update() {
    Fly();
    if (!Time::CountDown(lifeSpan)) Spend();
}

void GumScript::Fly() const {
    // Written anew on each call, so entering or leaving the spray changes the course at the next
    // Update. Outside it the wad flies along its own forward direction again.
    Get<Rigidbody>()->velocity = inSoda ? otherVelocity : object.Forward() * speed;
}

void GumScript::OnTriggerStay(Collider& other) {
    // Destruction waits for the end of the frame, so more touches can arrive after a hit. Without
    // this test one wad could gum two victims.
    if (spent) return;
    if (other.object.tag == "SODA") {
        inSoda = true;
        otherVelocity = other.Get<Rigidbody>()->velocity;
    } else if (other.Name() == "Grappling Hook") {
        Spend();
    } else if (IsSolidPlayer(other)) {
        // For whoever plays Tovin the wad is not spent either, and flies on.
        if (!PlaysTovin()) HitPlayer(*other.Get<PlayerScript>());
    } else if (other.object.tag == "NPC" && other.Get<SodaEffectScript>()) {
        // Zuriz counts only once the wad has left his collider, so one that starts out inside him
        // does not stick to him at once.
        if (ZurizExited || other.Name() != "Zuriz") HitCharacter(other.object);
    }
}

void GumScript::OnTriggerExit(Collider& other) {
    if (other.object.tag == "SODA") inSoda = false;
    if (other.Name() == "Zuriz") ZurizExited = true;
}

void GumScript::HitPlayer(PlayerScript& player) {
    player.Gummed(IsMultiplayer() ? SodaEffectScript::kGumSeconds : kLonePlayerSeconds, Splat);
    if (player.gc->zuriz && RunsTheSchool()) player.gc->zuriz->SorryForPlayer();
    if (IsMultiplayer()) {
        const int actor = MultiplayerManager::instance->client->LocalActor();
        ClientSend::SendActionToOtherPlayer(format("gumhit:player:{}", actor));
    }
    Spend();
}

/// The machine that drives the character decides the hit, and tells the others.
void GumScript::HitCharacter(Object& character) {
    const NPC& victim = *character.Get<NPC>();
    // Returning before Spend leaves the wad flying on a machine that does not drive the victim.
    if (!victim.IsDrivenHere()) return;
    // A human Tovin is slowed both as player and as character, and gets no blob.
    if (PlaysTovin() && character.Name() == "Tovin") {
        victim.Player().Gummed(SodaEffectScript::kGumSeconds, Splat);
        character.Get<SodaEffectScript>()->Gummed();
    } else {
        StickTo(character);
    }
    ClientSend::SendActionToOtherPlayer("gumhit:npc:" + character.Name());
    Spend();
}

void GumScript::StickTo(Object& character) const {
    character.Get<SodaEffectScript>()->Gummed();
    // The blob is laid at ground height of the character's floor, wherever the character's own
    // origin is.
    const Vec3 feet = WithY(character.Position(), GroundOf(FloorOf(character.Position().y)));
    Instantiate(*NPCGummed, feet, NPCGummed->Rotation()).Get<NPCGumScript>()->SetTransform(character);
    if (const auto zuriz = Find<ZurizScript>()) zuriz->SorryForNPC();
}

void GumScript::Spend() {
    spent = true;
    Destroy(object);
}

void NPCGumScript::Awake() {
    Destroy(object, SodaEffectScript::kGumSeconds);
}

void NPCGumScript::LateUpdate() {
    // Only the horizontal position follows; the blob keeps the height it was created at.
    if (t) object.SetPosition(WithY(t->Position(), Position().y));
}

}  // namespace zt
