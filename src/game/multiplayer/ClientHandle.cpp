/*
 * Carries out on the local school what messages from other machines tell: it moves characters and
 * player models, plays sounds, sets off events and words the lines about players who join, leave,
 * escape or are captured. StartGame fills the manager's settings, roles and player list, which the
 * later handlers read. Most handlers then ask Controller() for the school and quietly do nothing
 * when there is none. Characters are looked up by name through Find, player models through
 * FindPlayer, and OtherPlayerMovement is what puts a model where FindPlayer can see it. Handlers
 * that return a bool answer false when the sender may not tell of the matter, not when there was
 * nothing to do.
 */
#include "game/multiplayer/ClientHandle.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/ui/RichText.h"
#include "engine/ui/WorldText.h"
#include "game/characters/DrDivuro.h"
#include "game/characters/DuzeriruScript.h"
#include "game/characters/PrincipalScript.h"
#include "game/characters/TovinScript.h"
#include "game/characters/Zude.h"
#include "game/core/CaptionExtensions.h"
#include "game/events/RandomEvent.h"
#include "game/items/AlarmClockScript.h"
#include "game/multiplayer/AnimationOnWalk.h"
#include "game/multiplayer/Chat.h"
#include "game/multiplayer/Client.h"
#include "game/multiplayer/ClientContext.h"
#include "game/multiplayer/PlayerAvatarApplier.h"
#include "game/online/AccountManager.h"
#include "game/session/Roles.h"
#include "game/session/controller/CheatScript.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/elevators/ElevatorScript.h"
#include "game/session/player/PlayerScript.h"

namespace zt::ClientHandle {
namespace {

// Every line here and in the three tables below carries the mark {0}, which Announce exchanges for
// the player's name. A line without it would appear without saying who is meant.
constexpr std::array kCaptured = {
    "{0} was captured",
    "{0} was slapped by Tovin",
    "{0} was caught",
    "{0} was so close, yet so far",
    "Tovin had to stop {0}",
    "{0} has vanished",
    "{0} was jumpscared",
    "{0} was outsmarted",
    "{0} just lost",
    "{0} decided to join the spectating party",
    "{0} got pushed to Tovin",
    "{0} could not escape",
    "{0} failed too many math problems",
    "{0} lost in Hide & Seek",
    "{0} likely fell off their chair",
};

constexpr std::array kEscaped = {
    "{0} has escaped",
    "{0} left the school",
    "{0} outran Tovin",
    "{0} won in Hide & Seek",
    "{0} got out of here",
    "{0} fled to get to their friend",
    "{0} carried their notebooks to the exit",
    "{0} was forgotten and escaped",
    "Who forgot about {0}?",
    "Who led {0} escape?",
    "{0} got to the last exit",
    "{0} found the last exit",
    "{0} went to home",
    "{0} avoided being slapped by Tovin",
    "{0} went on vacation",
};

constexpr std::array kLeave = {
    "{0} left the game",
    "{0} disconnected",
    "Think {0} crashed",
    "{0} didn't want to spectate",
    "{0} hopped off from this game",
    "{0} didn't want to help",
    "{0} quit",
    "{0} had enough",
    "There {0} goes",
    "{0} went back to the elevator",
    "{0} didn't want to play anymore",
};

constexpr std::array kJoin = {
    "{0} joined the game",    "{0} wanted to help", "{0} joined the team", "{0} decided to stop by",
    "{0} came to stop Tovin", "Did {0} sneak in?",  "{0} hopped in",
};

/// The computer's entry in the list of players, when nobody plays the head teacher.
const PlayerListItem kComputerTovin{.username = "TovinAI", .device = "null"};

// Received character names are compared with this text exactly, so it must match what the sending
// machine writes.
constexpr std::string_view kDoctor = "Doctor Divuro";
constexpr float kCrunchNearest = 5;
constexpr float kCrunchFarthest = 50;
/// The alarm clocks of two machines are the same clock when they agree to a hundredth.
constexpr float kClockPrecision = 100;

// DoctorAnimation compares the received integer with these, so their order is part of the message:
// 0 is a trigger, 1 a flag, 2 a speed. A new kind belongs at the end.
enum DoctorAnimationKind { kTrigger, kFlag, kSpeed };

// Draws one line of the table and puts the user in: "{0} quit" with "Ann" gives "Ann quit".
std::string Announce(const auto& table, const std::string& user) {
    return Replace(Random::PickRounded(table), "{0}", user);
}

/// The first two rows of the list show a picture: the account's own, or one fetched by name. A guest's name begins
/// with its mark and has none.
AssetRef<Picture> PictureOf(const std::string& name, bool local) {
    // The account name is empty when there is none, so it is tested before the comparison;
    // otherwise an empty player name would count as the account's own.
    const std::string account = AccountManager::getUsername();
    if (!account.empty() && name == account) return AccountManager::getProfilePicture();
    if ((local && account.empty()) || name.starts_with('<')) return {};
    // The fetch hands nothing back here, so the row starts with an empty picture.
    AccountManager::GetProfilePicture(name);
    return {};
}

}  // namespace

// Works on a copy of the list and moves it into the manager as the last step, so a failure on the
// way leaves the earlier PlayerList in place. Any exception ends the connection and is then passed
// on to the caller.
void StartGame(bool isTovin, const std::vector<PlayerListItem>& players, bool isMainPlayer,
               const MultiplayerManager::GameSettings& settings) {
    MultiplayerManager& manager = *MultiplayerManager::instance;
    try {
        const bool computerTovin = settings.PickedTovin == MultiplayerManager::GameSettings::kComputerTovin;
        std::vector<PlayerListItem> list = players;
        // The computer's entry is added before the size check and so counts as a player: one
        // person against the computer makes two rows and may start. The check also guarantees the
        // rows 0 and 1 that are written below.
        if (computerTovin) list.push_back(kComputerTovin);
        if (list.size() < 2) throw Error("A game needs two players.");
        manager.CurrentSettings = settings;
        manager.isMainPlayer = isMainPlayer;
        manager.isAITovin = computerTovin;
        // A computer head teacher overrules the flag from the message, so isAITovin and isTovin
        // are never both true.
        manager.isTovin = !computerTovin && isTovin;
        list[0].profilePicture = PictureOf(list[0].username, true);
        list[1].profilePicture = PictureOf(list[1].username, false);
        // Only the first two rows of the list show a device.
        for (size_t index = 2; index < list.size(); ++index) list[index].device = "null";
        // Has to be read before the move below takes the list's contents. It is not the same test
        // as IsCrowdedList(): one person and the computer give two rows, so this is true while
        // IsCrowdedList() is false.
        manager.HasMoreThan2Players = list.size() > 2 || computerTovin;
        manager.PlayerList = std::move(list);
    } catch (const std::exception&) {
        if (manager.client) manager.client->service.Disconnect(DisconnectCause::Exception);
        throw;
    }
}

void Welcome() {}

// Only notes the place and the turn on the player script; the model is not moved here. The
// rotation arrives as Euler angles and is converted before it is stored.
void PlayerMovement(Vec3 position, Vec3 rotation) {
    const Ref<GameControllerScript> gc = Controller();
    if (!gc) return;
    gc->player->MP_Position = position;
    gc->player->MP_Rotation = FromEuler(rotation);
}

// Find skips inactive characters, so a movement for one that is switched off is dropped and leaves
// its last noted place as it was.
void NPCMovement(const std::string& name, Vec3 position, Vec3 rotation) {
    const Ref<Object> character = Find(name);
    const Ref<NPC> npc = character ? character->Get<NPC>() : nullptr;
    if (!npc) return;
    npc->MP_Position = position;
    npc->MP_Rotation = FromEuler(rotation);
}

// A player may move only himself: a user id other than the sender's is refused with false. The
// model is made on the first movement that arrives and found again by its name on later ones.
bool OtherPlayerMovement(const net::Sender& sender, const std::string& userId, Vec3 position, Vec3 rotation) {
    if (userId != sender.player.userId) return false;
    Client& client = *MultiplayerManager::instance->client;
    const auto captured = client.CapturedPeople.find(sender.player.actor);
    // The message is accepted but changes nothing, so no model is made or moved for a captured
    // player. Captures are kept by actor number, models by user id.
    if (captured != client.CapturedPeople.end() && captured->second) return true;
    Ref<Object> model = FindPlayer(userId);
    if (!model) {
        const Object& original = *client.CreateObject;
        model = Instantiate(original, original.Position(), original.Rotation());
        // FindPlayer searches for exactly this name in LoggedModels. Without the name or the entry
        // below, each further movement would make another model.
        model->SetName("EMP_" + userId);
        client.LoggedModels.push_back(model);
        const auto avatar = sender.player.properties.find("avatar");
        const Ref<PlayerAvatarApplier> dress = model->GetInChildren<PlayerAvatarApplier>();
        // A sender without an avatar property keeps the look of the copied object. The model is
        // already listed at this point, so its movement does not depend on the dressing.
        if (dress && avatar != sender.player.properties.end()) {
            Log::Guarded([&] { dress->Apply(PlayerAvatarApplier::Look::Read(avatar->second)); });
        }
    }
    const std::string& nickname = sender.player.nickname;
    // Written anew with every movement, so a changed nickname shows up with the next message.
    if (const Ref<WorldText> label = model->GetInChildren<WorldText>()) {
        const std::string shown = MultiplayerManager::ShownName(nickname);
        label->text = nickname.starts_with('<') ? "<color=white>" + shown : shown;
    }
    if (const Ref<AnimationOnWalk> walk = model->Get<AnimationOnWalk>()) {
        if (walk->Changes(position, rotation)) walk->Moving();
        walk->UpdatePose(position, rotation);
    } else {
        // A model without the walking component is set straight to the received pose.
        model->SetPosition(position);
        model->SetRotation(FromEuler(rotation));
    }
    return true;
}

// Gives the first active character of that exact name from the console's list, or null. Within
// this namespace it hides the engine's template of the same name, which is why component searches
// here are written zt::Find.
Ref<Object> Find(const std::string& name) {
    const Ref<GameControllerScript> gc = Controller();
    if (!gc || !gc->cheatingConsole) return nullptr;
    for (const Ref<Object>& character : gc->cheatingConsole->characters) {
        if (character && character->IsActiveSelf() && character->Name() == name) return character;
    }
    return nullptr;
}

// Null until the player's first accepted movement has made his model. Empty entries in the list
// are passed over.
Ref<Object> FindPlayer(const std::string& userId) {
    if (!MultiplayerManager::isActive || !MultiplayerManager::instance->client) return nullptr;
    const std::string name = "EMP_" + userId;
    for (const Ref<Object>& model : MultiplayerManager::instance->client->LoggedModels) {
        if (model && model->Name() == name) return model;
    }
    return nullptr;
}

// With fewer than three rows the other player is shown by the controller's own player model,
// whatever player is passed in; from three rows on the model is looked up by user id.
Ref<Object> BodyOf(const RoomPlayer& player) {
    if (!IsCrowdedList()) {
        const Ref<GameControllerScript> gc = Controller();
        return gc ? gc->player->model : nullptr;
    }
    return FindPlayer(player.userId);
}

void PlaySound(const std::string& objectName, const std::string& clipName) {
    const Ref<GameControllerScript> gc = Controller();
    // For this object name the second argument is not a clip but the user id of the eater, and it
    // is only used when the list is crowded.
    if (objectName == "CRUNCH") {
        const Ref<Object> eater = IsCrowdedList() ? FindPlayer(clipName) : gc ? gc->player->model : nullptr;
        if (!eater || !gc) return;
        if (const Ref<AudioSource> crunch =
                PlayPassingSound("CRUNCH " + eater->Name(), gc->Crunch, eater->Position())) {
            crunch->SetRange(kCrunchNearest, kCrunchFarthest);
        }
        return;
    }
    Ref<Object> target = Find(objectName);
    if (!target) target = FindObject(objectName);
    if (!target) {
        Log::Warning("Attempt to play " + clipName + " on an non-existing object: " + objectName);
        return;
    }
    const Ref<TovinScript> tovin = target->Get<TovinScript>();
    // Handled before the clip lookup because it stands for an animation alone: nothing is played,
    // and a target without the Tovin script is ignored.
    if (clipName == "TOV_SlapBroken") {
        if (tovin) {
            tovin->tovinAnimator->SetTrigger("brokenSlap");
            tovin->IsAnimRulerBroken = true;
        }
        return;
    }
    const ClipRef clip = MultiplayerManager::GetAudio(clipName);
    if (!clip) return;
    const Ref<AudioSource> source = target->Get<AudioSource>();
    if (tovin && clipName == "TOV_Break" && objectName == "Tovin") {
        tovin->tovinAnimator->SetTrigger("brokenSlap");
        tovin->IsAnimRulerBroken = true;
        if (source) PlayOneShotWC(*source, clip);
    } else if (tovin && clipName == "TOV_Slap") {
        tovin->tovinAnimator->SetTrigger("slap");
        // An ordinary slap takes back the broken state that the branches above set.
        tovin->IsAnimRulerBroken = false;
    }
    // Keeps the sound below from a head teacher player while antiHearing is set. The animator and
    // the ruler flag have been updated by then, so what is seen stays in step.
    if (PlaysTovin() && gc && gc->tovinScrpt && gc->tovinScrpt->antiHearing) return;
    if (source) PlayOneShotWC(*source, clip);
}

void OnRandomEvent(int id) {
    if (RandomEvent::instance) RandomEvent::instance->ChooseEvent(id);
}

void OnElevatorEventFromPlayer(bool up, bool cooldown, bool tovin) {
    const Ref<Object> lift = FindObject("Floor 1 Elevator");
    const Ref<ElevatorScript> elevator = lift ? lift->Get<ElevatorScript>() : nullptr;
    if (!elevator) return;
    // The cooldown is tested first and wins: with cooldown and tovin both true, ElevatorGo runs
    // and neither start method is called.
    if (cooldown) {
        elevator->ElevatorGo(up);
    } else if (tovin) {
        elevator->MP_StartElevatorFromTovin(up);
    } else {
        elevator->MP_StartElevatorFromPlayer(up);
    }
}

bool StartJumprope(const net::Sender& sender, int actor) {
    // Each player starts only his own game.
    if (actor != sender.player.actor) return false;
    if (const Ref<DuzeriruScript> duzeriru = zt::Find<DuzeriruScript>()) duzeriru->MP_StartJumpRope(actor);
    return true;
}

void EndJumprope(bool cut) {
    if (const Ref<DuzeriruScript> duzeriru = zt::Find<DuzeriruScript>()) duzeriru->MP_EndJumpRope(cut);
}

// True means the message was permitted, even if it had no effect, as with an unknown character or
// no school.
bool CharacterState(const net::Sender& sender, const std::string& character, int state) {
    const Ref<GameControllerScript> gc = Controller();
    if (!gc) return true;
    if (character == kDoctor) {
        // What the doctor does is the main player's to tell; a player tells only of his own squash and answer.
        constexpr int kFirstOpenState = 5;
        constexpr int kUnused = 7;
        // State 3 passes only from the main player, state 5 from anyone, and state 7 from nobody.
        if ((state < kFirstOpenState && !sender.mainPlayer) || state == kUnused) return false;
        if (gc->DoctorDivuro) gc->DoctorDivuro->MP_CharacterState(state);
    } else if (character == "Principal" && state == 0 && gc->principalNPC) {
        // Only the player who was sent to detention tells of it, from where the principal caught him.
        if (sender.headTeacher) return false;
        gc->principalNPC->MP_TeleportEvent();
    }
    return true;
}

// An id that matches no item is ignored. With per-player pickups allowed, a drop elsewhere places
// nothing in this school.
void ItemDropped(int itemId, Vec3 position) {
    const Ref<GameControllerScript> gc = Controller();
    const std::optional<Item> item = ItemFromId(itemId);
    if (!gc || !item || MultiplayerManager::instance->CurrentSettings.AllowPerPlayerPickups) return;
    Log::Guarded([&] { gc->PlaceDroppedItem(position, *item); });
}

// The first four characters are redirected on the main player's machine alone, and Tovin only if
// the computer plays him. The doctor is redirected on every machine that has him, and is told
// whether this one is the main player's.
void Retarget(const net::Sender& sender, const std::string& character, Vec3 position) {
    const Ref<GameControllerScript> gc = Controller();
    if (!gc) return;
    const MultiplayerManager& manager = *MultiplayerManager::instance;
    if (character == "Tovin") {
        if (manager.isMainPlayer && manager.isAITovin && gc->tovinScrpt) gc->tovinScrpt->TargetAnotherPlayer(position);
    } else if (character == "Duzeriru") {
        if (manager.isMainPlayer && gc->duzeriruScript) gc->duzeriruScript->TargetAnotherPlayer(position);
    } else if (character == "Principal") {
        if (manager.isMainPlayer && gc->principalNPC) gc->principalNPC->TargetAnotherPlayer(position);
    } else if (character == "Mrs Zude") {
        if (manager.isMainPlayer && gc->MrsZudeNPC) gc->MrsZudeNPC->TargetAnotherPlayer(position);
    } else if (character == kDoctor && gc->DoctorDivuro) {
        const bool local = sender.player.actor == manager.client->LocalActor();
        // The doctor follows a body, not the received position. For the local player that is his
        // own object; for another it is his model, and without one the message has no effect.
        const Ref<Object> body = local ? Ref<Object>(gc->player->object) : FindPlayer(sender.player.userId);
        if (body) gc->DoctorDivuro->TargetAnotherPlayer(*body, manager.isMainPlayer);
    }
}

void DoctorAnimation(const std::string& character, int kind, const std::string& parameter, const wire::Value& value) {
    const Ref<GameControllerScript> gc = Controller();
    // The main player's machine ignores these messages; they only bring the other machines' doctor
    // into line.
    if (character != kDoctor || IsMainPlayer() || !gc || !gc->DoctorDivuro || !gc->DoctorDivuro->BaseAnim) return;
    Animator& animator = *gc->DoctorDivuro->BaseAnim;
    if (kind == kTrigger) {
        // A trigger needs no value. The other two kinds take effect only if the value has the
        // matching type: kind 1 with a float does nothing. A speed applies to the whole animator
        // and ignores the parameter name.
        animator.SetTrigger(parameter);
    } else if (const bool* flag = value.If<bool>(); kind == kFlag && flag) {
        animator.SetBool(parameter, *flag);
    } else if (const float* speed = value.If<float>(); kind == kSpeed && speed) {
        animator.speed = *speed;
    }
}

void AlarmPlaced(Vec3 position) {
    const Ref<GameControllerScript> gc = Controller();
    if (PlaysTovin() || !gc) return;
    // Counts of 0, 1 and 2 let a clock through, so this handler raises the count to three at most.
    if (gc->AlarmClocks > 2) {
        Log::Warning("[Multiplayer] Ignored Alarm Clock placement event due to the limit.");
        return;
    }
    ++gc->AlarmClocks;
    Instantiate(*gc->alarmClock, position, kNoRotation);
}

void AlarmWound(int seconds, Vec3 position) {
    if (PlaysTovin()) return;
    for (const Ref<AlarmClockScript>& clock : FindAll<AlarmClockScript>()) {
        // Clocks carry no id in the message, so the place identifies them. Coordinates 4.501 and
        // 4.498 both become 450 and match, while 4.51 becomes 451 and does not. Every clock at the
        // matching place is wound.
        if (RoundedPlace(clock->Position(), kClockPrecision) == RoundedPlace(position, kClockPrecision))
            clock->MP_Tick(seconds);
    }
}

// Runs an action as if the given user had sent it. Only the user id and nickname are replaced; the
// actor number and properties remain the local player's, and sender fields not named here keep
// their defaults.
void ReceiveAction(const std::string& action, const std::string& userId, const std::string& nickname) {
    if (!MultiplayerManager::isActive || !MultiplayerManager::instance->client) return;
    Client& client = *MultiplayerManager::instance->client;
    RoomPlayer player = client.service.LocalPlayer();
    player.userId = userId;
    player.nickname = nickname;
    client.ReceiveAction(action, {.player = player, .local = true});
}

std::string GenerateRandomCapturedMessage(const std::string& user) {
    return Announce(kCaptured, user);
}

std::string GenerateRandomEscapedMessage(const std::string& user) {
    return Announce(kEscaped, user);
}

std::string GenerateRandomLeaveMessage(const std::string& user) {
    return Announce(kLeave, user);
}

std::string GenerateRandomJoinMessage(const std::string& user) {
    return Announce(kJoin, user);
}

void MessageReceive(const std::string& user, const std::string& text) {
    if (Chat::Manager) Chat::Manager->AddMessage("[" + user + "] " + RemoveTags(text));
}

// Cuts out each stretch from a '<' to the next '>', whatever stands between: "a<b>c</b>d" becomes
// "acd". A '<' that is never closed ends the loop and stays with the rest of the text, so "2 < 3"
// is unchanged.
std::string RemoveTags(std::string_view text) {
    std::string bare;
    while (!text.empty()) {
        const size_t open = text.find('<');
        // The search starts at the opening sign, so an earlier '>' is kept as plain text: "a > b
        // <i>c" gives "a > b c". With no '<' left, close takes the same npos and the loop ends.
        const size_t close = open == std::string_view::npos ? open : text.find('>', open);
        if (close == std::string_view::npos) break;
        bare += text.substr(0, open);
        text.remove_prefix(close + 1);
    }
    return bare + std::string(text);
}

}  // namespace zt::ClientHandle
