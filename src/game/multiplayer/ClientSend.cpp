/*
 * Sends what happens in the local game to the other players through the Client held by
 * MultiplayerManager. Named calls go through Call, events are raised reliably on the service, and
 * poses leave by SendAsUDP. A text action is itself a call, "QEN_Action", whose first argument
 * holds the verb and its fields. The names, argument order and value ranges used here must agree
 * with the rows in Client::MakeInbox, since the receiving side checks each message against them
 * before its handler runs.
 */
#include "game/multiplayer/ClientSend.h"

#include "engine/base/Strings.h"
#include "game/multiplayer/Client.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/online/AccountManager.h"

namespace zt::ClientSend {
namespace {

// Also the name that Retarget compares with, so callers must pass exactly this text for the
// doctor.
constexpr const char* kDoctor = "Doctor Divuro";
constexpr int kAnimationTrigger = 0;
constexpr int kAnimationFlag = 1;

/// None in a single-player game.
Ref<Client> TheClient() {
    return MultiplayerManager::isActive ? MultiplayerManager::instance->client : nullptr;
}

// Gives an empty player when there is no client, so that a caller such as StartJumpropeEvent can
// build its arguments before Call drops the message.
RoomPlayer Me() {
    const Ref<Client> client = TheClient();
    return client ? client->service.LocalPlayer() : RoomPlayer();
}

void Call(std::string name, Receivers receivers, wire::List arguments) {
    if (const auto client = TheClient()) client->QEN_Init(std::move(name), receivers, std::move(arguments));
}

// The user id must be the sender's own: the receiving row compares it with the room's and refuses
// the action if they differ.
void Action(const std::string& action, Receivers receivers) {
    const RoomPlayer me = Me();
    Call("QEN_Action", receivers, {action, me.userId, me.nickname});
}

void DoctorAnimation(int kind, const std::string& parameter, wire::Value value) {
    const auto client = TheClient();
    if (!client) return;
    client->service.Raise(NetEvent::kDoctorAnimation, wire::List{kDoctor, kind, parameter, std::move(value)},
                          Reliability::Reliable, Receivers::Others);
}

/// The player who plays the head teacher must not learn where the alarm clocks are.
void RaiseToPupils(int code, wire::Value payload) {
    const auto client = TheClient();
    if (!client) return;
    std::vector<int> actors;
    // With others 2, 3 and 4 and the head teacher at 3, the event is addressed to 2 and 4.
    for (const RoomPlayer& player : client->service.OtherPlayers()) {
        if (player.actor != client->CurrentActor_Tovin) actors.push_back(player.actor);
    }
    client->service.Raise(code, std::move(payload), Reliability::Reliable, Receivers::Actors, std::move(actors));
}

}  // namespace

std::string VectorText(Vec3 vector) {
    return Join({FormatFloat(vector.x), FormatFloat(vector.y), FormatFloat(vector.z)}, ",");
}

// (5, 1.64, 125) becomes "5,2,125".
std::string WholeVectorText(Vec3 vector) {
    return format("{},{},{}", RoundToInt(vector.x), RoundToInt(vector.y), RoundToInt(vector.z));
}

void SendActionToOtherPlayer(const std::string& action) {
    Action(action, Receivers::Others);
}

void PlayerMovement(Vec3 position, Vec3 rotation) {
    const auto client = TheClient();
    if (!client) return;
    // With more than two players the pose also carries the user id, which the receiving row hands
    // to OtherPlayerMovement; otherwise the shorter event is enough.
    if (MultiplayerManager::instance->HasMoreThan2Players) {
        const RoomPlayer& me = client->service.LocalPlayer();
        client->SendAsUDP(NetEvent::kNamedPlayerPose, Receivers::Others,
                          {me.nickname, me.userId, ToWire(position), ToWire(rotation)});
    } else {
        client->SendAsUDP(NetEvent::kPlayerPose, Receivers::Others, {ToWire(position), ToWire(rotation)});
    }
}

void NPCMovement(const std::string& objectName, Vec3 position, Vec3 rotation) {
    const auto client = TheClient();
    if (!client) return;
    client->SendAsUDP(NetEvent::kCharacterPose, Receivers::Others, {objectName, ToWire(position), ToWire(rotation)});
}

void PlaySoundClip(const std::string& objectName, const std::string& clipName) {
    Call("QEN_PlayAudio", Receivers::Others, {objectName, clipName});
}

void SendCharacterState(const std::string& character, int state) {
    Call("StateCharacterSet", Receivers::Others, {character, state});
}

void Retarget(const std::string& character, Vec3 position) {
    // The doctor's request also comes back to this client, while those for other characters go to
    // the others alone.
    const Receivers receivers = character == kDoctor ? Receivers::All : Receivers::Others;
    if (const auto client = TheClient())
        client->SendAsUDP(NetEvent::kRetarget, receivers, {character, ToWire(position)});
}

void DoctorTrigger(const std::string& parameter) {
    DoctorAnimation(kAnimationTrigger, parameter, {});
}

void DoctorFlag(const std::string& parameter, bool value) {
    DoctorAnimation(kAnimationFlag, parameter, value);
}

void StartJumpropeEvent() {
    Call("QEN_StartJumprope", Receivers::All, {Me().actor});
}

void EndJumpropeEvent(bool cut) {
    Call("QEN_EndJumprope", Receivers::All, {cut});
}

void RandomEvent(int id) {
    Call("QEN_RandomEvent", Receivers::AllViaServer, {id});
}

void SendElevatorEventFromPlayer(bool up, bool cooldown) {
    if (const auto client = TheClient()) client->SendElevatorEvent(up, cooldown);
}

void SendElevatorEventAI(bool up, bool cooldown) {
    if (const auto client = TheClient()) client->SendElevatorEvent_AI(up, cooldown);
}

// Colons part the two vectors and commas part their numbers, which is how the "soda:" row reads
// them.
void SODA(Vec3 position, Vec3 rotation) {
    Action(format("soda:{}:{}", VectorText(position), VectorText(rotation)), Receivers::AllViaServer);
}

void DropItem(int itemId, Vec3 position) {
    // The client is tested first because the settings are read through the manager's instance.
    if (!TheClient() || MultiplayerManager::instance->CurrentSettings.AllowPerPlayerPickups) return;
    Call("ItemDropped", Receivers::Others, {itemId, ToWire(position)});
}

void SetAlarm(Vec3 position) {
    RaiseToPupils(NetEvent::kAlarmPlaced, ToWire(position));
}

// The receiving row takes no `seconds` below 0.
void Tick(int seconds, Vec3 position) {
    RaiseToPupils(NetEvent::kAlarmWound, wire::List{seconds, ToWire(position)});
}

void MessageSend(const std::string& text) {
    // Nothing is sent without a connection, so a guest always has a nickname here.
    const std::string name = AccountManager::sessionId.empty() ? Me().nickname : AccountManager::userName;
    // The receiving row shows the text under the nickname that the room holds, not under this one.
    Call("QEN_Message", Receivers::AllViaServer, {name, text});
}

}  // namespace zt::ClientSend
